/*
 * Keeps a list of screens with their build steps and works in phases, each finished for the whole
 * list before the next begins. The list is not cleared, so a second Build runs the steps again.
 */
#include "game/ui/UIBuilder.hpp"

#include "engine/log/Log.hpp"
#include "engine/ui/Canvas.hpp"

namespace Quelt {

void UIBuilder::AddBuildAction(Engine::SceneObject& screen, BuildAction build) {
    buildActions.emplace_back(Engine::Ref<Engine::SceneObject>(screen), std::move(build));
}

void UIBuilder::Build(Engine::Scene& scene) {
    for (auto& [screen, build] : buildActions) {
        if (!screen) {
            continue;
        }
        screen->SetActive(true);
        if (!screen->IsActiveInHierarchy()) {
            Engine::Log::Error("The screen must be active in the hierarchy before the interface is built: " +
                                   screen->GetName(),
                               screen->GetName());
        }
    }
    Engine::Canvas::ForceUpdateCanvases(scene);
    for (auto& [screen, build] : buildActions) {
        // Runs even when its screen is gone, so a build must not count on the screen still
        // existing.
        if (build) {
            build();
        }
    }
    Engine::Canvas::ForceUpdateCanvases(scene);
    for (auto& [screen, build] : buildActions) {
        if (screen) {
            screen->SetActive(false);
        }
    }
}

} // namespace Quelt
