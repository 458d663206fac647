/*
 * Wires the popup's controls once before the first frame and reveals the debug button after a long
 * press on the title. Pressing the title stores a flag and a start time, releasing it clears the
 * flag, and OnFrame compares the elapsed time with DebugHoldSeconds.
 */
#include "game/ui/SettingsPopup.hpp"

#include "engine/haptics/Haptics.hpp"
#include "engine/time/Time.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/ui/DebugUI.hpp"
#include "game/ui/ScreenWiring.hpp"
#include "utility/PointerEvents.hpp"
#include "utility/links/LinksUtility.hpp"

namespace Quelt {

void SettingsPopup::SetGameplay(Gameplay& value) {
    gameplay = Engine::Ref<Gameplay>(value);
}

void SettingsPopup::OnBeforeFirstFrame() {
    HideIfUnset();
    // The debug and title handlers capture this reference and test it, so a call that comes after
    // the popup is gone does nothing.
    Engine::Ref<SettingsPopup> self(this);
    OnTapWhileAlive(closeButton, *this, [](SettingsPopup& target) { target.Close(); });
    if (hapticsToggle) {
        hapticsToggle->OnValueChanged().Subscribe([](bool on) { Engine::Haptics::SetEnabled(on); });
    }
    if (privacyPolicyButton) {
        privacyPolicyButton->AddListener(&LinksUtility::OpenPrivacyPolicy);
    }
    if (debugButton) {
        debugButton->SetActive(false);
        if (auto* button = debugButton->GetComponent<Engine::Button>()) {
            button->AddListener([self] {
                if (self && self->debugUI) {
                    self->debugUI->Open();
                }
            });
        }
    }
    if (title) {
        auto& relay = title->GetOrAddComponent<PointerEvents>();
        relay.OnDown().Subscribe([self](Engine::PointerEventData&) {
            if (self) {
                *self->holdingTitle = true;
                *self->titleHoldStartTime = static_cast<float>(Engine::Time::UnscaledTime());
            }
        });
        relay.OnUp().Subscribe([self](Engine::PointerEventData&) {
            if (self) {
                *self->holdingTitle = false;
            }
        });
    }
}

void SettingsPopup::OnFrame() {
    // A press at 10 s reveals the button on the first frame at or after 15 s. Releasing earlier
    // clears the flag, and the next press counts from zero again.
    if (*holdingTitle && debugButton &&
        static_cast<float>(Engine::Time::UnscaledTime()) - *titleHoldStartTime >= DebugHoldSeconds) {
        debugButton->SetActive(true);
    }
}

void SettingsPopup::Open() {
    OpenPopup();
    if (hapticsToggle) {
        // Set without notifying, so showing the current state does not run the handler that
        // changes it.
        hapticsToggle->SetIsOnWithoutNotify(Engine::Haptics::Enabled());
    }
}

void SettingsPopup::Close() {
    ClosePopup();
}

} // namespace Quelt
