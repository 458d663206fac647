#pragma once

namespace Quelt {

class ActionPerformUI;
class ScreenSwitching;
class ScreensButtonsSwitcher;
class SlidingScreensGroup;
class StatusWarnings;

// The hub's parts every screen group refers to; each group's builder hands its screens the ones they use.
struct ScreensContext {
    ScreensButtonsSwitcher* bottomBar = nullptr;
    ScreenSwitching* screenSwitching = nullptr;
    // The main screens' sliding group, which the work and bank screens join.
    SlidingScreensGroup* slidingScreensGroup = nullptr;
    StatusWarnings* statusWarnings = nullptr;
    ActionPerformUI* actionPerformUI = nullptr;
};

} // namespace Quelt
