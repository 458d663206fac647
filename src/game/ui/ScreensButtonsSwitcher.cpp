/*
 * Connects the bar's buttons to their screens through a shared switching behaviour. The behaviour
 * is created first, and its buttons are set up before the first frame; the other calls just pass
 * through to it.
 */
#include "game/ui/ScreensButtonsSwitcher.hpp"

namespace Quelt {

void ScreensButtonsSwitcher::OnCreate() {
    *screenSwitchingBehaviour = std::make_shared<ButtonScreenSwitchingBehaviour<ScreenSwitchButton>>();
}

void ScreensButtonsSwitcher::OnBeforeFirstFrame() {
    // Without a controller no button is wired, though the behaviour still exists and takes calls.
    if (!screenSelectionButtonsController) {
        return;
    }
    // The controller fills its list in its own OnCreate, so the buttons are read here and not in
    // this class's OnCreate. The callback keeps the Ref to check that the controller still exists.
    Engine::Ref<ScreenSelectionButtonsController> controller = screenSelectionButtonsController;
    SetupScreenButtonRow<ScreenSelectionButton>(**screenSwitchingBehaviour, controller->Buttons(), screenButtonPairs,
                                                [controller](ScreenSelectionButton& button) {
                                                    if (controller) {
                                                        controller->ShowButtonSelected(button);
                                                    }
                                                });
}

void ScreensButtonsSwitcher::RegisterDefaultOpenBehaviour(Engine::SceneObject& screen,
                                                          std::function<void()> openBehaviour) {
    if (*screenSwitchingBehaviour) {
        (*screenSwitchingBehaviour)->RegisterDefaultOpenBehaviour(screen, std::move(openBehaviour));
    }
}

void ScreensButtonsSwitcher::SetButtonForScreen(const Engine::SceneObject& screen) {
    if (*screenSwitchingBehaviour) {
        (*screenSwitchingBehaviour)->SetButtonForScreen(screen);
    }
}

} // namespace Quelt
