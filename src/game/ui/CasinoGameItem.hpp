#pragma once

#include "engine/math/Color.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/RichTextLabel.hpp"

#include <functional>
#include <string>

namespace Quelt {

// One row of the casino's game list: the game's name and its Play button.
class CasinoGameItem : public Engine::Component {
public:
    static constexpr const char* PlayText = "Play";
    static constexpr const char* ComingSoonText = "Coming\nsoon";

    Engine::Ref<Engine::RichTextLabel> titleText;
    Engine::Ref<Engine::Button> playButton;
    Engine::Ref<Engine::RichTextLabel> buttonText;
    // The game's picture and the button face, dimmed for a game still to come; both optional.
    Engine::Ref<Engine::InterfaceImage> icon;
    Engine::Ref<Engine::InterfaceImage> buttonImage;
    Engine::Color playButtonColor = Engine::Color::White();
    Engine::Color comingSoonButtonColor = Engine::Color::White();

    void Set(const std::string& gameName, std::function<void()> onPlayAction, bool comingSoon);
    void SetIcon(const std::string& emoji);
    bool IsComingSoon() const { return comingSoon; }

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnCreate() override;

private:
    Engine::RuntimeField<std::function<void()>> onPlay;
    bool comingSoon = false;
};

} // namespace Quelt
