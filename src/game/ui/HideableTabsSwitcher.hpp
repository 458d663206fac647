#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/scene/SceneObject.hpp"
#include "game/ui/TabSwitcher.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace Quelt {

// A tab row shown only while one of its screens is current and nobody asked to hide it; it moves
// next to that screen in the scene so it draws just above it.
class HideableTabsSwitcher : public Engine::Component {
public:
    Engine::Ref<TabSwitcher> tabSwitcher;

    void RegisterDefaultOpenBehaviour(Engine::SceneObject& screen, std::function<void()> openBehaviour);
    // Called by a tabbed screen's open action.
    void RegisterScreenSwitched(Engine::SceneObject& screen, bool asReturn);
    // Called by a tabbed screen's close.
    void RegisterScreenClosed(const Engine::SceneObject& screen);
    // A list: a requester added twice must be removed twice.
    void RegisterHideRequester(const void* requester);
    void UnregisterHideRequester(const void* requester);
    void SetScreen(Engine::SceneObject* screen, bool asReturn);

    std::optional<bool> IsShown() const { return *shown; }

protected:
    void OnBeforeFirstFrame() override;

private:
    void UpdateVisibility(bool asReturn);

    Engine::Ref<Engine::SceneObject> currentScreen;
    Engine::RuntimeField<std::optional<bool>> shown;
    Engine::RuntimeField<std::vector<const void*>> hideRequesters;
};

} // namespace Quelt
