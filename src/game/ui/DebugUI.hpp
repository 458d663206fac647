#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "utility/FieldPool.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Quelt {

class Gameplay;
class GameConfiguration;
class GameState;

// The developer panel: a full-screen list of buttons that change the progress record at once,
// a live read-out of the main values, and a button that erases the save and starts afresh.
// Reached only through the settings popup's hidden entry.
class DebugUI : public Engine::Component {
public:
    // One row of the button list; a row without text and action is a gap between groups.
    struct DebugAction {
        std::string buttonText;
        std::function<void()> action;
    };

    Engine::Ref<Engine::RichTextLabel> currentValuesText;
    Engine::Ref<Engine::Button> restartSaveButton;
    Engine::Ref<Engine::Button> closeButton;
    // Each pooled button has a label among its children.
    Utility::FieldPool<Engine::Button> debugButtonsPool;

    // Stores the rules object and builds the button list from its stats as they are now.
    void SetGameplay(Gameplay& gameplay);
    void Open();
    // Ignored while a restart waits for the scene to be replaced.
    void Close();
    std::optional<bool> IsOpen() const { return *open; }

    // Both need the rules object; asked for earlier, they throw std::logic_error.
    Quelt::GameState& GameState() const;
    const Quelt::GameConfiguration& GameConfiguration() const;

    const std::vector<DebugAction>& DebugActions() const { return *debugActions; }
    // The read-out: level and experience, money, the three vitals and every stat, a line each.
    std::string CurrentValuesText() const;
    // Erases the stored progress and loads the scene again, so start-up begins a fresh game.
    void RestartSave();

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnBeforeFirstFrame() override;
    void OnFrame() override;

private:
    std::vector<DebugAction> BuildDebugActions();
    void BindButtons();

    Engine::Ref<Gameplay> gameplay;
    Engine::RuntimeField<std::optional<bool>> open;
    Engine::RuntimeField<std::vector<DebugAction>> debugActions;
    // A restart pressed between frames reloads in the next frame, never inside the click.
    Engine::RuntimeField<bool> reloadPending;
};

} // namespace Quelt
