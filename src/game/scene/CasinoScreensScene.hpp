#pragma once

#include "game/scene/ScreensContext.hpp"

namespace Engine {
class SceneObject;
}

namespace Quelt {

namespace Casino {
class CasinoBetScreen;
class CasinoBlackJackScreen;
} // namespace Casino

class CasinoBlackJackResultPopup;
class CasinoScreen;
class HideableTabsSwitcher;
class MainUI;
class PopupsStack;
class SceneKit;
class ScreenSelectionButton;
class TabButton;
class TabSwitcher;

// The casino tab of the work screens: the game list, the bet screen and the blackjack table as the
// pages of the casino's own navigation, and the result popup on the popup stack.
class CasinoScreensScene {
public:
    struct Context : ScreensContext {
        // The bottom-bar button the casino shares with the other work screens.
        ScreenSelectionButton* workButton = nullptr;
        HideableTabsSwitcher* workTabSwitcher = nullptr;
        TabSwitcher* tabSwitcher = nullptr;
        TabButton* casinoTab = nullptr;
        MainUI* mainUI = nullptr;
        PopupsStack* popupsStack = nullptr;
    };
    struct Parts {
        CasinoScreen* casinoScreen = nullptr;
        Casino::CasinoBetScreen* casinoBetScreen = nullptr;
        Casino::CasinoBlackJackScreen* casinoBlackJackScreen = nullptr;
        CasinoBlackJackResultPopup* resultPopup = nullptr;
    };

    // Builds the casino screen into the screens' area and joins it to the work tab row, the bottom
    // bar's work button and the main sliding group.
    static Parts Build(const SceneKit& kit, Engine::SceneObject& screens, const Context& context);
};

} // namespace Quelt
