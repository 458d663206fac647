#pragma once

namespace Engine {
class Application;
class Scene;
} // namespace Engine

namespace Quelt {

// The program's scene until the game's own is in place: a title panel with the game's name and the money text
// of a few sample amounts, and a savings amount that doubles at a tap and is remembered between runs.
class TitleScene {
public:
    // Builds everything under a root object "Title" (a reference canvas).
    static void Build(Engine::Scene& scene, Engine::Application& application);
};

} // namespace Quelt
