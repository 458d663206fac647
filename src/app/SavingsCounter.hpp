#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace Engine {
class Button;
class PreferenceStore;
class RichTextLabel;
} // namespace Engine

namespace Quelt {

// The title scene's one interactive part: a savings amount that doubles with every tap of its button and is
// shown in the game's money text. The number of doublings is kept in the preference store and written when
// the application quits, so it survives a restart.
class SavingsCounter : public Engine::Component {
public:
    static constexpr const char* PrefsKey = "title_savings_doublings";
    static constexpr int MaximumDoublings = 200;

    Engine::Ref<Engine::RichTextLabel> amountLabel;
    Engine::Ref<Engine::Button> doubleButton;
    Engine::PreferenceStore* preferences = nullptr;

    int GetDoublings() const { return doublings; }
    void Double();

    void OnApplicationQuit() override;

protected:
    void OnCreate() override;

private:
    void Show();

    int doublings = 0;
};

} // namespace Quelt
