#pragma once

#include "game/scene/ScreensContext.hpp"

namespace Engine {
class SceneObject;
}

namespace Quelt {

class DepositScreen;
class HideableTabsSwitcher;
class InvestScreen;
class SceneKit;

// The bank tab group: the invest and deposit tabs, the stock market screen with its chart and
// drop-down, and the savings account screen.
class BankScreensScene {
public:
    using Context = ScreensContext;
    struct Parts {
        InvestScreen* investScreen = nullptr;
        DepositScreen* depositScreen = nullptr;
        HideableTabsSwitcher* bankTabs = nullptr;
    };

    // Builds both screens and their tab row in the screens' area and appends the screens to the
    // sliding group.
    static Parts Build(const SceneKit& kit, Engine::SceneObject& screens, const Context& context);
};

} // namespace Quelt
