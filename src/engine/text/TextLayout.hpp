#pragma once

#include "engine/math/Color.hpp"
#include "engine/math/Rect.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/text/FontLibrary.hpp"
#include "engine/text/TextSettings.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// A run of glyphs of one font and colour on one line. Positions are relative to the text box's top-left
// corner, y down; the run's rect is its slice of the line (top of the line to its bottom), for emoji the box
// they are drawn in, centred on the line.
struct TextRun {
    std::string text;
    FontFace face = FontFace::Regular;
    int pixelSize = 0; // font size the run is measured and drawn at
    Color color;
    Rect rect;
    int line = 0;
};

struct TextInlineSprite {
    std::string name;
    SpritePtr sprite; // null when the registry had no such sprite: the space stays empty
    Rect rect;
    Color tint = Color::White();
    int line = 0;
};

// One rectangle of a link (a link broken over two lines has two).
struct TextLinkArea {
    std::string id;
    Rect rect;
};

struct TextLine {
    float top = 0.0f;
    float height = 0.0f;
    float left = 0.0f;
    float width = 0.0f;
};

// A laid-out text: immutable once made; a renderer caches its picture by Id().
class TextLayout {
public:
    std::uint64_t Id() const { return id; }
    const std::string& Source() const { return source; }
    const TextSettings& Settings() const { return settings; }

    const std::vector<TextLine>& Lines() const { return lines; }
    const std::vector<TextRun>& Runs() const { return runs; }
    const std::vector<TextInlineSprite>& Sprites() const { return sprites; }
    const std::vector<TextLinkArea>& Links() const { return links; }

    // The rectangle the lines take, relative to the box's top-left corner (after alignment).
    const Rect& Bounds() const { return bounds; }
    // The height of the text bounds (0 for an empty text).
    float Height() const { return bounds.height; }
    // The width of the widest line.
    float Width() const { return bounds.width; }
    // The id of the link under a point given relative to the box's top-left corner (y down), if any.
    std::optional<std::string> LinkAt(Vector2 boxPoint) const;
    // The characters of one line (sprites omitted): what tests read.
    std::string LineText(int line) const;

private:
    friend class TextLayoutEngine;
    TextLayout();

    std::uint64_t id;
    std::string source;
    TextSettings settings;
    std::vector<TextLine> lines;
    std::vector<TextRun> runs;
    std::vector<TextInlineSprite> sprites;
    std::vector<TextLinkArea> links;
    Rect bounds;
};

} // namespace Engine
