#pragma once

#include "engine/math/Vector2.hpp"
#include "engine/scene/Component.hpp"

#include <vector>

namespace Engine {

class InterfaceRect;
class Scene;

// The root of an interface tree. A canvas with no canvas above it is the reference canvas: 540 x 960 units,
// origin at its lower-left, shown on the screen uniformly scaled and letterboxed. Canvases draw in order of
// their sort order, then scene order; the interface's pointer rays try the last drawn first.
class Canvas : public Component {
public:
    static constexpr Vector2 ReferenceSize{540.0f, 960.0f};

    int GetSortOrder() const { return sortOrder; }
    void SetSortOrder(int value) { sortOrder = value; }

    // Screen pixels per canvas unit.
    static float ScaleFactor();
    bool IsRootCanvas() const;
    // The nearest canvas at or above the object, or null.
    static Canvas* Of(const SceneObject& object);

    // Runs the layout of every canvas now (the build of screens that are shown later needs correct sizes).
    static void ForceUpdateCanvases(Scene& scene);

    // Gives a root canvas's rectangle the reference size; done before each layout and draw.
    void FitToReference();

    // Every enabled canvas on an active object, of any scene, in the order they were enabled.
    static const std::vector<Canvas*>& Enabled();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int sortOrder = 0;
};

} // namespace Engine
