#pragma once

#include "engine/math/Rect.hpp"
#include "engine/render/ArgbPicture.hpp"
#include "engine/render/Sprite.hpp"

#include <cstdint>

namespace Engine {

// Where the nine pieces of a sliced sprite come from and land: source edges in sprite pixels, target edges in
// whole output pixels so the pieces meet without seams. Borders wider than the target shrink together.
class SliceLayout {
public:
    struct Box {
        int x, y, w, h;
    };

    // borderScale is output pixels per sprite pixel of the borders.
    SliceLayout(const Sprite& sprite, float borderScale, const Rect& target);

    int Width() const { return targetX[3] - targetX[0]; }
    int Height() const { return targetY[3] - targetY[0]; }
    int X() const { return targetX[0]; }
    int Y() const { return targetY[0]; }
    // The inner edges relative to the corner: with the size and the sprite, all that decides the picture.
    std::uint64_t Shape() const;

    // Calls draw(source, target) with SDL rectangles (x, y, w, h) for every piece that shows.
    template <class Draw> void ForEachPiece(Draw&& draw) const;
    // The middle piece in the put-together picture: x, y, width, height.
    Box Middle() const;
    // The pieces put together into one picture of Width() x Height(), from the sprite's own pixels.
    ArgbPicture Compose(const ArgbPicture& source) const;

private:
    int sourceX[4];
    int sourceY[4];
    int targetX[4];
    int targetY[4];
};

template <class Draw> void SliceLayout::ForEachPiece(Draw&& draw) const {
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Box source{sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column],
                             sourceY[row + 1] - sourceY[row]};
            const Box target{targetX[column], targetY[row], targetX[column + 1] - targetX[column],
                             targetY[row + 1] - targetY[row]};
            if (source.w > 0 && source.h > 0 && target.w > 0 && target.h > 0) {
                draw(source, target);
            }
        }
    }
}

} // namespace Engine
