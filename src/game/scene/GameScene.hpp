#pragma once

namespace Engine {
class Application;
class Scene;
} // namespace Engine

namespace Quelt {

// The whole game: the interface, the rules object, the save system over the application's
// preference store, and the entry object whose start-up routine brings them up in order.
class GameScene {
public:
    // The application's scene builder.
    static void Build(Engine::Scene& scene, Engine::Application& application);
};

} // namespace Quelt
