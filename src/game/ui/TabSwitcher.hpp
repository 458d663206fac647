/*
 * Ties screens to tab buttons: the public fields supply the pairs and the controller, and Setup
 * feeds both to a switching behaviour created on demand. The component calls Setup itself before
 * its first frame, and other code may call it sooner.
 */
#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "game/ui/ScreenButtonRow.hpp"
#include "game/ui/TabButton.hpp"
#include "game/ui/TabButtonsController.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace Quelt {

// A row of tabs over a group of related screens.
class TabSwitcher : public Engine::Component {
public:
    using ScreenSwitchButton = SourcedScreenSwitchButton<TabButton>;
    using ScreenButtonPair = Quelt::ScreenButtonPair<TabButton>;

    // Fill this before Setup runs: the row is set up from it once.
    std::vector<ScreenButtonPair> screenButtonPairs;
    Engine::Ref<TabButtonsController> tabButtonsController;

    // Runs the set-up once; later calls do nothing.
    void Setup();
    void RegisterDefaultOpenBehaviour(Engine::SceneObject& screen, std::function<void()> openBehaviour);
    void SetButtonForScreen(const Engine::SceneObject& screen);

protected:
    void OnBeforeFirstFrame() override { Setup(); }

private:
    ButtonScreenSwitchingBehaviour<ScreenSwitchButton>& Behaviour();

    Engine::RuntimeField<std::shared_ptr<ButtonScreenSwitchingBehaviour<ScreenSwitchButton>>> screenSwitchingBehaviour;
    Engine::RuntimeField<bool> setup;
};

} // namespace Quelt
