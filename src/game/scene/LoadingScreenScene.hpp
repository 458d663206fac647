#pragma once

namespace Engine {
class SceneObject;
}

namespace Quelt {

class LoadingScreen;
class SceneKit;

// The full-screen panel of the start-up: the house, the name and the cycling "Loading" label.
class LoadingScreenScene {
public:
    static LoadingScreen& Build(const SceneKit& kit, Engine::SceneObject& root);
};

} // namespace Quelt
