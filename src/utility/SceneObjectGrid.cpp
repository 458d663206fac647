/*
 * Places active children in grid cells, filling each row before starting the next. Layout counts
 * the active children, derives the column count, then walks all children and gives each active one
 * the next cell. Positions start from the grid's own position, not the child's current one, so
 * repeating this every frame does not add up.
 */
#include "utility/SceneObjectGrid.hpp"

#include "engine/scene/SceneObject.hpp"
#include "utility/TransformUtility.hpp"

#include <algorithm>
#include <cmath>

namespace Utility {

void SceneObjectGrid::OnAfterFrame() {
    Layout();
}

void SceneObjectGrid::Layout() {
    if (activeOnlyInEditMode) {
        return;
    }
    Engine::SceneObject& grid = GetSceneObject();
    const int activeCount = TransformUtility::GetActiveChildrenCount(grid);
    // With rows above 0, a count of zero would make usedRows 0 and the division below invalid.
    if (activeCount == 0) {
        return;
    }
    int columns = 0;
    if (rows <= 0) {
        // Five children give ceil(2.24) = 3 columns, so they fill two rows.
        columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(activeCount))));
    } else {
        // Rows is an upper limit: 4 children with rows 3 give (4 + 2) / 3 = 2 columns and fill
        // just two rows.
        const int usedRows = std::min(rows, activeCount);
        columns = (activeCount + usedRows - 1) / usedRows;
    }
    const float shift = alignment == Alignment::Center ? gap * static_cast<float>(1 - columns) * 0.5f : 0.0f;
    const bool vertical = rowsDirection == RowsDirection::Vertical;
    const Engine::Vector3 shiftVector =
        vertical ? Engine::Vector3(0.0f, shift, 0.0f) : Engine::Vector3(shift, 0.0f, 0.0f);
    const Engine::Vector3 origin = grid.GetPosition();
    int placed = 0;
    for (std::size_t i = 0; i < grid.GetChildCount(); ++i) {
        Engine::SceneObject& child = grid.GetChild(i);
        if (!child.IsActiveSelf()) {
            continue;
        }
        const int column = placed % columns;
        const int row = placed / columns;
        const float rowOffset = gap * static_cast<float>(row);
        const Engine::Vector3 rowVector =
            vertical ? Engine::Vector3(0.0f, rowOffset, 0.0f) : Engine::Vector3(0.0f, 0.0f, rowOffset);
        // The cell follows placed but the extra offset follows i, so an inactive child leaves no
        // empty cell yet still raises the offset of those after it.
        child.SetPosition(origin + Engine::Vector3(gap * static_cast<float>(column), 0.0f, 0.0f) + rowVector +
                          shiftVector + offsetPerColumn * static_cast<float>(i));
        ++placed;
    }
}

} // namespace Utility
