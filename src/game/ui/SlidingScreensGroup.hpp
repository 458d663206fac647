#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/scene/SceneObject.hpp"
#include "game/ui/ScreenSlideCloseBehaviour.hpp"
#include "game/ui/ScreenSlideOpenBehaviour.hpp"

#include <map>
#include <vector>

namespace Quelt {

// Screens that sit side by side, left to right (the pages behind a bottom bar or a tab row):
// switching between two of them slides the old one out and the new one in from the other side.
class SlidingScreensGroup : public Engine::Component {
public:
    // Set in the authored scene, left to right.
    std::vector<Engine::Ref<Engine::SceneObject>> screens;

    const std::vector<Engine::Ref<Engine::SceneObject>>& Screens() const { return screens; }
    bool Contains(const Engine::SceneObject* screen) const;
    // Position in the group; -1 when absent.
    int IndexOf(const Engine::SceneObject* screen) const;

    // Stores (replaces) the screen's slide-out behaviour.
    void RegisterCloseBehaviour(Engine::SceneObject& screen, ScreenSlideCloseBehaviour closeBehaviour);
    void Switch(Engine::SceneObject* fromScreen, Engine::SceneObject& toScreen, ScreenSlideOpenBehaviour openBehaviour);

    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Engine::RuntimeField<std::map<const Engine::SceneObject*, ScreenSlideCloseBehaviour>> slidingScreensCloseBehaviours;
};

} // namespace Quelt
