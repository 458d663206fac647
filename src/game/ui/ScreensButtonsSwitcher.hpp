/*
 * Holds the authored screen and button pairs and the controller that highlights the chosen button,
 * and delegates the switching itself to a behaviour it owns.
 */
#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "game/ui/ScreenButtonRow.hpp"
#include "game/ui/ScreenSelectionButton.hpp"
#include "game/ui/ScreenSelectionButtonsController.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace Quelt {

// The bottom bar of main-screen buttons.
class ScreensButtonsSwitcher : public Engine::Component {
public:
    using ScreenSwitchButton = SourcedScreenSwitchButton<ScreenSelectionButton>;
    using ScreenButtonPair = Quelt::ScreenButtonPair<ScreenSelectionButton>;

    // Order matters: a button named twice opens the screen of its first usable pair, while a
    // screen named twice maps to the button of its last.
    std::vector<ScreenButtonPair> screenButtonPairs;
    Engine::Ref<ScreenSelectionButtonsController> screenSelectionButtonsController;

    void RegisterDefaultOpenBehaviour(Engine::SceneObject& screen, std::function<void()> openBehaviour);
    void SetButtonForScreen(const Engine::SceneObject& screen);

protected:
    void OnCreate() override;
    void OnBeforeFirstFrame() override;

private:
    // Null until OnCreate; calls made before that are ignored.
    Engine::RuntimeField<std::shared_ptr<ButtonScreenSwitchingBehaviour<ScreenSwitchButton>>> screenSwitchingBehaviour;
};

} // namespace Quelt
