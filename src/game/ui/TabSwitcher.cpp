/*
 * Connects a row of tab buttons to the screens they open, through one switching behaviour that
 * Setup and the two forwarding methods share. Behaviour creates it on whichever call comes first,
 * so screens need not wait for Setup.
 */
#include "game/ui/TabSwitcher.hpp"

namespace Quelt {

ButtonScreenSwitchingBehaviour<TabSwitcher::ScreenSwitchButton>& TabSwitcher::Behaviour() {
    // Made on first use: screens may register before this component's own creation runs.
    if (!*screenSwitchingBehaviour) {
        *screenSwitchingBehaviour = std::make_shared<ButtonScreenSwitchingBehaviour<ScreenSwitchButton>>();
    }
    return **screenSwitchingBehaviour;
}

void TabSwitcher::Setup() {
    // The flag is set only past this check, so a call made without a controller leaves it false
    // and a later call can still do the work.
    if (*setup || !tabButtonsController) {
        return;
    }
    *setup = true;
    Engine::Ref<TabButtonsController> controller = tabButtonsController;
    SetupScreenButtonRow<TabButton>(Behaviour(), controller->Buttons(), screenButtonPairs,
                                    [controller](TabButton& button) {
                                        if (controller) {
                                            controller->ShowButtonSelected(&button);
                                        }
                                    });
}

void TabSwitcher::RegisterDefaultOpenBehaviour(Engine::SceneObject& screen, std::function<void()> openBehaviour) {
    Behaviour().RegisterDefaultOpenBehaviour(screen, std::move(openBehaviour));
}

void TabSwitcher::SetButtonForScreen(const Engine::SceneObject& screen) {
    Behaviour().SetButtonForScreen(screen);
}

} // namespace Quelt
