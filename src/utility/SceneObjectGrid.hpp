#pragma once

#include "engine/math/Vector3.hpp"
#include "engine/scene/Component.hpp"

namespace Utility {

// Lays the active children of its object out in a grid after every frame, in world units.
class SceneObjectGrid : public Engine::Component {
public:
    // The axis along which successive rows are placed.
    enum class RowsDirection { Vertical = 0, Horizontal = 1 };
    enum class Alignment { Left = 0, Center = 1 };

    // Distance between neighbouring cells.
    float gap = 1.0f;
    // Number of rows; 0 or less lets the grid choose a near-square shape.
    int rows = 0;
    RowsDirection rowsDirection = RowsDirection::Horizontal;
    Alignment alignment = Alignment::Left;
    // Added per child, times the child's index among all children.
    Engine::Vector3 offsetPerColumn;
    // The running game has no editing mode: a grid marked so never moves its children.
    bool activeOnlyInEditMode = false;

    // Places the children now (what every after-frame notification does).
    void Layout();

protected:
    void OnAfterFrame() override;
};

} // namespace Utility
