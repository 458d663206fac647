#pragma once

namespace Engine {
class SceneObject;
}

namespace Quelt {

class MainOverlayAvatar;
class MainOverlayTopBar;
class SceneKit;

// The bar above the screens: avatar, money, achievements and settings buttons, three vitals.
class TopBarScene {
public:
    static MainOverlayTopBar& Build(const SceneKit& kit, Engine::SceneObject& root);
    // The round avatar with its level ring and level badge, placed by its top-left corner.
    static MainOverlayAvatar& BuildAvatar(const SceneKit& kit, Engine::SceneObject& parent, float x, float y,
                                          float size);
};

} // namespace Quelt
