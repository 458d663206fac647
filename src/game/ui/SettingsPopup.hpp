#pragma once

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/ui/Popup.hpp"

namespace Quelt {

class DebugUI;
class Gameplay;

// The haptics switch, the privacy page, and a debug entry that shows once the title has been held
// for five seconds.
class SettingsPopup : public Popup {
public:
    static constexpr float DebugHoldSeconds = 5.0f;

    // The debug panel that the hidden entry opens.
    Engine::Ref<DebugUI> debugUI;
    Engine::Ref<Engine::SceneObject> title;
    Engine::Ref<Engine::SceneObject> debugButton;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Toggle> hapticsToggle;
    Engine::Ref<Engine::Button> privacyPolicyButton;

    void Open();
    void Close();
    void SetGameplay(Gameplay& gameplay);

    bool IsHoldingTitle() const { return *holdingTitle; }

protected:
    void OnBeforeFirstFrame() override;
    void OnFrame() override;

private:
    Engine::Ref<Gameplay> gameplay;
    Engine::RuntimeField<float> titleHoldStartTime;
    Engine::RuntimeField<bool> holdingTitle;
};

} // namespace Quelt
