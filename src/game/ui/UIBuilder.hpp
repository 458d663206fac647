#pragma once

#include "engine/scene/Ref.hpp"
#include "engine/scene/SceneObject.hpp"

#include <functional>
#include <utility>
#include <vector>

namespace Engine {
class Scene;
}

namespace Quelt {

// Runs the screens' one-time list builds in one pass while every registered screen is active, so
// rows laid out by a build get their right sizes even on screens that are not shown yet.
class UIBuilder {
public:
    using BuildAction = std::function<void()>;

    void AddBuildAction(Engine::SceneObject& screen, BuildAction build);
    // Activates every screen, forces a layout, runs the builds, forces a layout again and
    // deactivates the screens.
    void Build(Engine::Scene& scene);

    std::size_t Count() const { return buildActions.size(); }

private:
    std::vector<std::pair<Engine::Ref<Engine::SceneObject>, BuildAction>> buildActions;
};

} // namespace Quelt
