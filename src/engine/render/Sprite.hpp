#pragma once

#include "engine/render/Image.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

// Borders of a nine-sliced sprite in source pixels: the corners keep their size, the edges stretch one way, the
// middle both ways.
struct SliceBorders {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
    bool operator==(const SliceBorders&) const = default;
};

// A named picture: its pixels at their native size, optional nine-slice borders and a unique id the renderer
// keys its textures by. Immutable once made: a changed picture is a new sprite.
class Sprite {
public:
    Sprite(std::string name, Image image, SliceBorders borders = {});

    const std::string& Name() const { return name; }
    const Image& Pixels() const { return image; }
    int Width() const { return image.Width(); }
    int Height() const { return image.Height(); }
    // Width over height; 1 for an empty sprite.
    float Aspect() const;
    const SliceBorders& Borders() const { return borders; }
    std::uint64_t Id() const { return id; }

    static std::shared_ptr<const Sprite> Make(std::string name, Image image, SliceBorders borders = {});

private:
    std::string name;
    Image image;
    SliceBorders borders;
    std::uint64_t id;
};

using SpritePtr = std::shared_ptr<const Sprite>;

} // namespace Engine
