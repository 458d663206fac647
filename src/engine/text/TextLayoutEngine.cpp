/*
 * Turns a text and its settings into positioned runs, inline sprites and link areas. Parsed spans
 * become small pieces with a style and a width, the line breaker gathers them into words and
 * lines, and Layout places each line from the left edge before shifting it into the box. Breaking
 * and placing both take their widths from Measure, whose cache serves all layouts of one engine.
 * Positions are unaligned until the last step, which needs the final line widths and text height,
 * so it must run once and after everything else.
 */
#include "engine/text/TextLayoutEngine.hpp"

#include "engine/log/Log.hpp"
#include "engine/text/EmojiSequence.hpp"
#include "engine/text/RichTextParser.hpp"
#include "engine/text/Utf8.hpp"

#include <SDL2/SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace Engine {
namespace {

enum class PieceKind { Text, Space, Emoji, Sprite, Break };

// The smallest unit of layout: a word (or part of one) in one style, a run of spaces, an emoji sequence, an
// inline sprite or a line break.
struct Piece {
    PieceKind kind = PieceKind::Text;
    std::string text;
    FontFace face = FontFace::Regular;
    Color color;
    std::string linkId;
    bool noBreak = false;
    // Filled by AddSprite for sprites and by Layout for text, spaces and emoji; it must be set
    // before line breaking, which adds these up. A break keeps 0.
    float width = 0.0f;
    std::string spriteName;
    SpritePtr sprite;
};

using Pieces = std::vector<Piece>;
using MeasureText = std::function<float(FontFace, const std::string&)>;

// Rounds to the nearest whole size: 17.6 gives 18 and 0.2 gives 1. NaN and infinity are caught
// first, because clamp passes NaN through and lround has no defined result for it.
int PixelSize(float fontSize) {
    if (!std::isfinite(fontSize)) {
        return 1;
    }
    return static_cast<int>(std::lround(std::clamp(fontSize, 1.0f, 512.0f)));
}

float FiniteOr(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

// The zero-width space counts, so it offers a place to break without showing a gap. A no-break
// space (U+00A0) isn't listed and therefore stays inside its word.
bool IsSpace(char32_t v) {
    return v == U' ' || v == U'\t' || v == 0x200B;
}
bool IsInvisibleSelector(char32_t v) {
    return v == 0xFE0E || v == 0xFE0F;
}

// Whether two pieces draw as one run of glyphs.
bool SameRun(const Piece& a, const Piece& b) {
    const bool textLike = (a.kind == PieceKind::Text || a.kind == PieceKind::Space) &&
                          (b.kind == PieceKind::Text || b.kind == PieceKind::Space);
    if (textLike) {
        // Text and spaces of one style join, so "two words" becomes a single run. The link is
        // compared as well, because a run adds to just one link area.
        return a.face == b.face && a.color == b.color && a.linkId == b.linkId;
    }
    // Colour is left out of the comparison for emoji, so a colour change between two of them
    // doesn't split the run.
    return a.kind == PieceKind::Emoji && b.kind == PieceKind::Emoji && a.linkId == b.linkId;
}

// Step 1: styled spans to pieces, emoji split off to the colour font.
class PieceMaker {
public:
    PieceMaker(const TextSettings& textSettings, float inlineEdge, const SpriteRegistry& registry,
               std::set<std::string, std::less<>>& warned, TTF_Font* regularFont, TTF_Font* emojiFont)
        : settings(textSettings), inlineSize(inlineEdge), sprites(registry), warnedSprites(warned),
          regular(regularFont), emoji(emojiFont) {}

    // Moves the pieces out at the end, so a maker serves one call.
    Pieces Make(const TextSpans& spans) {
        for (const TextSpan& span : spans) {
            Piece style;
            style.color = span.color.value_or(settings.color);
            style.face = (span.bold || settings.bold) ? FontFace::Bold : FontFace::Regular;
            style.linkId = span.linkId;
            style.noBreak = span.noBreak;
            if (span.lineBreak) {
                style.kind = PieceKind::Break;
                pieces.push_back(style);
            } else if (span.IsSprite()) {
                AddSprite(style, span.spriteName);
            } else {
                AddText(style, span.text);
            }
        }
        return std::move(pieces);
    }

private:
    void AddSprite(Piece style, const std::string& name) {
        style.kind = PieceKind::Sprite;
        style.spriteName = name;
        style.sprite = sprites.Find(name);
        // Once per name: a label redrawn every frame would repeat it endlessly.
        if (style.sprite == nullptr && warnedSprites.insert(name).second) {
            Log::Warning("No sprite named \"" + name + "\" for an inline sprite", "Text");
        }
        // A missing sprite still takes a square of the inline size, which keeps the text around it
        // in place.
        style.width = inlineSize * (style.sprite ? style.sprite->Aspect() : 1.0f);
        pieces.push_back(std::move(style));
    }

    void AddText(const Piece& style, const std::string& text) {
        const EmojiSequence::GlyphQuery hasTextGlyph = [this](char32_t v) {
            // The regular face answers for bold text too, so a symbol is text or emoji alike in
            // both weights.
            return TTF_GlyphIsProvided32(regular, v) != 0;
        };
        const std::vector<CodePoint> points = Utf8::Decode(text);
        std::size_t i = 0;
        while (i < points.size()) {
            const char32_t v = points[i].value;
            const std::size_t emojiLength = EmojiSequence::LengthAt(points, i, hasTextGlyph);
            PieceKind kind = PieceKind::Text;
            std::size_t length = 1;
            // Spaces are settled first. An emoji also needs its first code point in the colour
            // font; otherwise that code point becomes ordinary text on its own, with length 1.
            if (IsSpace(v)) {
                kind = PieceKind::Space;
            } else if (emojiLength > 0 && TTF_GlyphIsProvided32(emoji, v) != 0) {
                kind = PieceKind::Emoji;
                length = emojiLength;
            } else if (IsInvisibleSelector(v)) {
                ++i; // a presentation selector after a text glyph has nothing to show
                continue;
            }
            const std::size_t begin = points[i].offset;
            // Offsets and lengths are in bytes while i counts code points, so the slice runs to
            // the end of the sequence's last code point.
            const std::size_t end = points[i + length - 1].offset + points[i + length - 1].length;
            const std::string_view bytes = std::string_view(text).substr(begin, end - begin);
            // Each emoji stays a piece of its own so a long row of them can still be broken.
            const bool extend = kind != PieceKind::Emoji && !pieces.empty() && pieces.back().kind == kind &&
                                SameRun(pieces.back(), style) && pieces.back().noBreak == style.noBreak && i > 0 &&
                                points[i - 1].offset + points[i - 1].length == begin;
            // The kinds must match, so words and spaces stay apart and leave places to break. The
            // style still has the default kind Text, which lets SameRun compare face, colour and
            // link here. Requiring i > 0 starts a new piece with each span, even when its style
            // equals the previous one.
            if (extend) {
                pieces.back().text.append(bytes);
            } else {
                Piece piece = style;
                piece.kind = kind;
                piece.face = kind == PieceKind::Emoji ? FontFace::Emoji : style.face;
                piece.text = std::string(bytes);
                pieces.push_back(std::move(piece));
            }
            i += length;
        }
    }

    const TextSettings& settings;
    float inlineSize;
    const SpriteRegistry& sprites;
    std::set<std::string, std::less<>>& warnedSprites;
    TTF_Font* regular;
    TTF_Font* emoji;
    Pieces pieces;
};

// Step 2: fills lines word by word (a word being the pieces between two break opportunities); a word too
// long for a line on its own is cut between characters, unless it is kept together by <nobr>.
class LineBreaker {
public:
    // An infinite width turns wrapping off, since no sum of finite widths exceeds it. The
    // measuring function is held by reference and must outlive the breaker.
    LineBreaker(float lineWidth, const MeasureText& measureText) : maxWidth(lineWidth), measure(measureText) {}

    std::vector<Pieces> Break(const Pieces& pieces) {
        // Tells whether a line is still owed at the end. An empty text gives no lines, while "a\n"
        // gives two, the second one empty.
        bool pendingLine = false;
        for (const Piece& piece : pieces) {
            if (piece.kind == PieceKind::Break) {
                PlaceWord();
                FinishLine();
                pendingLine = true;
                continue;
            }
            // A word ends where something follows a breakable space, so the spaces belong to the
            // word before them. A mere style change offers no break: in "foo<b>bar</b>" both parts
            // stay in one word. Spaces under <nobr> don't count as an opportunity.
            const bool opportunity = !word.empty() && word.back().kind == PieceKind::Space && !word.back().noBreak &&
                                     piece.kind != PieceKind::Space;
            if (opportunity) {
                PlaceWord();
            }
            word.push_back(piece);
            pendingLine = true;
        }
        PlaceWord();
        if (pendingLine) {
            FinishLine();
        }
        return std::move(lines);
    }

private:
    void FinishLine() {
        // Trailing spaces go before the line is stored, so they can't push centred or
        // right-aligned text off its place. An empty line is stored too, which is how blank lines
        // keep their height.
        while (!current.empty() && current.back().kind == PieceKind::Space) {
            current.pop_back();
        }
        lines.push_back(std::move(current));
        current.clear();
        currentWidth = 0.0f;
    }

    void PlaceWord() {
        if (word.empty()) {
            return;
        }
        float full = 0.0f;
        float trailing = 0.0f;
        for (const Piece& piece : word) {
            full += piece.width;
            // Starts again at every piece that isn't a space, leaving only the spaces at the
            // word's end.
            trailing = piece.kind == PieceKind::Space ? trailing + piece.width : 0.0f;
        }
        const float content = full - trailing;
        // Only the visible part has to fit. With a limit of 100 and 50 used, a word 50 wide plus a
        // space of 5 still fits, and the line then counts 105, so the next word with any width
        // wraps.
        if (!current.empty() && currentWidth + content > maxWidth) {
            FinishLine();
        }
        const bool unbreakable = std::all_of(word.begin(), word.end(), [](const Piece& p) { return p.noBreak; });
        // Tested after the wrap above, so a word is cut only when even a fresh line can't hold it.
        if (current.empty() && content > maxWidth && !unbreakable) {
            SplitLongWord();
        } else {
            current.insert(current.end(), word.begin(), word.end());
            currentWidth += full;
        }
        word.clear();
    }

    // Starts on an empty line. The last part stays in the open line, so the next word can follow
    // it.
    void SplitLongWord() {
        for (const Piece& piece : word) {
            if (piece.kind != PieceKind::Text) {
                // Sprites and emoji move whole to the next line. Spaces never start one, as
                // FinishLine would drop them at the end of this line anyway.
                if (!current.empty() && currentWidth + piece.width > maxWidth && piece.kind != PieceKind::Space) {
                    FinishLine();
                }
                current.push_back(piece);
                currentWidth += piece.width;
                continue;
            }
            // The copy keeps face, colour and link, so each part looks and behaves like the whole
            // piece.
            Piece chunk = piece;
            chunk.text.clear();
            for (const CodePoint& point : Utf8::Decode(piece.text)) {
                const std::string character = piece.text.substr(point.offset, point.length);
                const std::string longer = chunk.text + character;
                // Measures the growing text as a whole instead of adding up characters. With a
                // limit of 25 and characters 10 wide, "abcde" becomes "ab", "cd" and "e". The
                // second condition puts at least one character on an empty line, so a limit
                // narrower than a character still moves forward.
                if (currentWidth + measure(piece.face, longer) > maxWidth &&
                    (!chunk.text.empty() || !current.empty())) {
                    // The chunk is empty when earlier pieces alone have filled the line; then the
                    // line just ends and the character opens the next.
                    if (!chunk.text.empty()) {
                        chunk.width = measure(piece.face, chunk.text);
                        current.push_back(chunk);
                    }
                    FinishLine();
                    chunk.text = character;
                } else {
                    chunk.text = longer;
                }
            }
            if (!chunk.text.empty()) {
                chunk.width = measure(piece.face, chunk.text);
                current.push_back(chunk);
                currentWidth += chunk.width;
            }
        }
    }

    float maxWidth;
    const MeasureText& measure;
    std::vector<Pieces> lines;
    Pieces current;
    float currentWidth = 0.0f;
    Pieces word;
};

} // namespace

TextLayoutEngine::TextLayoutEngine(FontLibrary& fontLibrary, const SpriteRegistry& spriteRegistry)
    : fonts(fontLibrary), sprites(spriteRegistry) {}

// Taken from the regular face, so bold text and emoji don't make a line taller.
float TextLayoutEngine::LineHeight(float fontSize) {
    return static_cast<float>(TTF_FontLineSkip(fonts.Get(FontFace::Regular, PixelSize(fontSize))));
}

float TextLayoutEngine::Measure(FontFace face, int pixelSize, const std::string& text) {
    if (text.empty()) {
        return 0.0f;
    }
    // Face values run from 0 to 2, so four slots per size keep the keys apart: size 20 bold is 81,
    // and size 21 regular is 84.
    const int key = pixelSize * 4 + static_cast<int>(face);
    const auto found = widthCache.find(std::make_pair(key, text));
    if (found != widthCache.end()) {
        return found->second;
    }
    int width = 0;
    int height = 0;
    // A text that can't be measured counts as 0 wide, and that result is cached like the others.
    if (TTF_SizeUTF8(fonts.Get(face, pixelSize), text.c_str(), &width, &height) != 0) {
        width = 0;
    }
    float result = static_cast<float>(width);
    if (face == FontFace::Emoji) {
        // The colour font is open at its one fixed size, so the width is scaled from the bitmap
        // height to the inline size: 136 measured at an inline size of 32 gives 136 * 32 / 128 =
        // 34.
        result =
            result * InlineSize(static_cast<float>(pixelSize)) / static_cast<float>(FontLibrary::EmojiBitmapHeight);
    }
    // Emptying the whole cache bounds its memory; later calls simply measure again.
    if (widthCache.size() > 50000) {
        widthCache.clear();
    }
    widthCache.emplace(std::make_pair(key, text), result);
    return result;
}

std::shared_ptr<const TextLayout> TextLayoutEngine::Layout(std::string_view text, const TextSettings& settings) {
    // The constructor is private and open to this class as a friend, which make_shared could not
    // use.
    auto layout = std::shared_ptr<TextLayout>(new TextLayout());
    layout->source = std::string(text);
    layout->settings = settings;

    const int pixelSize = PixelSize(settings.fontSize);
    const float inlineSize = InlineSize(static_cast<float>(pixelSize));
    // A spacing that isn't finite counts as 1, and a negative one as 0, so lines never climb
    // upwards.
    const float lineHeight =
        LineHeight(static_cast<float>(pixelSize)) * std::max(FiniteOr(settings.lineSpacing, 1.0f), 0.0f);
    const MeasureText measure = [this, pixelSize](FontFace face, const std::string& piece) {
        return Measure(face, pixelSize, piece);
    };

    const TextSpans spans = settings.richText ? RichTextParser::Parse(text) : RichTextParser::Literal(text);
    Pieces pieces = PieceMaker(settings, inlineSize, sprites, warnedSprites, fonts.Get(FontFace::Regular, pixelSize),
                               fonts.Get(FontFace::Emoji, pixelSize))
                        .Make(spans);
    for (Piece& piece : pieces) {
        if (piece.kind == PieceKind::Text || piece.kind == PieceKind::Space || piece.kind == PieceKind::Emoji) {
            piece.width = measure(piece.face, piece.text);
        }
    }
    // A box width of zero, below zero or not finite means no limit, even with wrapping on.
    const bool wraps = settings.wrap && settings.boxWidth > 0.0f && std::isfinite(settings.boxWidth);
    const std::vector<Pieces> lines =
        LineBreaker(wraps ? settings.boxWidth : std::numeric_limits<float>::infinity(), measure).Break(pieces);

    // Step 3: runs, sprites and link areas line by line, from the box's left edge.
    std::vector<std::size_t> linkLines;
    float top = 0.0f;
    float widest = 0.0f;
    for (std::size_t lineIndex = 0; lineIndex < lines.size(); ++lineIndex) {
        const Pieces& linePieces = lines[lineIndex];
        const int line = static_cast<int>(lineIndex);
        // Marks where this line's areas begin, so a link that goes on from the line above gets a
        // new area instead of stretching the old one.
        const std::size_t firstLink = layout->links.size();
        float x = 0.0f;
        auto addLinkArea = [&](const std::string& id, const Rect& rect) {
            if (id.empty()) {
                return;
            }
            // Joins neighbours of one link that touch within half a pixel: a run from 0 to 40 and
            // a sprite from 40 to 60 give one area from 0 to 60.
            if (layout->links.size() > firstLink && layout->links.back().id == id &&
                std::abs(layout->links.back().rect.XMax() - rect.x) < 0.5f) {
                Rect& area = layout->links.back().rect;
                area = Rect::FromMinMax(area.Min(), {rect.XMax(), area.YMax()});
                return;
            }
            layout->links.push_back({id, {rect.x, top, rect.width, lineHeight}});
            // Grows in step with the links, as an area doesn't store its line and the final shift
            // needs it.
            linkLines.push_back(lineIndex);
        };
        for (std::size_t i = 0; i < linePieces.size();) {
            const Piece& piece = linePieces[i];
            if (piece.kind == PieceKind::Sprite) {
                // Centred on the line: a line height of 24 and an inline size of 20 leave 2 above
                // and below.
                const Rect rect{x, top + (lineHeight - inlineSize) * 0.5f, piece.width, inlineSize};
                // The sprite keeps its own colours and takes only the text colour's alpha, so it
                // fades with the label.
                layout->sprites.push_back(
                    {piece.spriteName, piece.sprite, rect, Color::White().WithAlpha(piece.color.a), line});
                addLinkArea(piece.linkId, rect);
                x += piece.width;
                ++i;
                continue;
            }
            TextRun run;
            run.face = piece.face;
            run.pixelSize = pixelSize;
            run.color = piece.color;
            run.line = line;
            run.text = piece.text;
            std::size_t next = i + 1;
            // Joins what the breaker kept apart, so the renderer gets one run per style on a line.
            for (; next < linePieces.size() && SameRun(piece, linePieces[next]); ++next) {
                run.text += linePieces[next].text;
            }
            // Measured as a whole, as it is drawn (kerning across the joins included).
            const float width = measure(run.face, run.text);
            const float height = run.face == FontFace::Emoji ? inlineSize : lineHeight;
            run.rect = {x, top + (lineHeight - height) * 0.5f, width, height};
            addLinkArea(piece.linkId, run.rect);
            layout->runs.push_back(std::move(run));
            x += width;
            i = next;
        }
        // The left edge stays 0 until the alignment step below.
        layout->lines.push_back({top, lineHeight, 0.0f, x});
        widest = std::max(widest, x);
        top += lineHeight;
    }

    // Step 4: alignment inside the box, on whole pixels so glyphs stay sharp.
    const float boxWidth = settings.boxWidth > 0.0f && std::isfinite(settings.boxWidth) ? settings.boxWidth : widest;
    const float textHeight = top;
    const float boxHeight =
        settings.boxHeight > 0.0f && std::isfinite(settings.boxHeight) ? settings.boxHeight : textHeight;
    float offsetY = 0.0f;
    if (settings.vertical == VerticalAlignment::Middle) {
        offsetY = std::round((boxHeight - textHeight) * 0.5f);
    } else if (settings.vertical == VerticalAlignment::Bottom) {
        offsetY = std::round(boxHeight - textHeight);
    }
    float minLeft = std::numeric_limits<float>::infinity();
    float maxRight = -std::numeric_limits<float>::infinity();
    for (TextLine& line : layout->lines) {
        if (settings.horizontal == HorizontalAlignment::Center) {
            // A line wider than the box hangs over on both sides: 120 in a box of 100 starts at
            // -10.
            line.left = std::round((boxWidth - line.width) * 0.5f);
        } else if (settings.horizontal == HorizontalAlignment::Right) {
            line.left = std::round(boxWidth - line.width);
        }
        line.top += offsetY;
        minLeft = std::min(minLeft, line.left);
        maxRight = std::max(maxRight, line.left + line.width);
    }
    // Needs the left edges set in the loop above, and must run once for each rectangle because it
    // adds to the position.
    auto shift = [&](Rect& rect, std::size_t line) {
        rect.x += layout->lines[line].left;
        rect.y += offsetY;
    };
    for (TextRun& run : layout->runs) {
        shift(run.rect, static_cast<std::size_t>(run.line));
    }
    for (TextInlineSprite& sprite : layout->sprites) {
        shift(sprite.rect, static_cast<std::size_t>(sprite.line));
    }
    for (std::size_t k = 0; k < layout->links.size(); ++k) {
        shift(layout->links[k].rect, linkLines[k]);
    }
    // With no lines, the left and right limits are still infinite, so an empty text gets a
    // zero-sized rectangle at its vertical position.
    layout->bounds = layout->lines.empty() ? Rect{0.0f, offsetY, 0.0f, 0.0f}
                                           : Rect{minLeft, offsetY, maxRight - minLeft, textHeight};
    return layout;
}

TextLayoutEngine& TextLayoutEngine::Shared() {
    // The font library is finished before this engine, so at exit it is destroyed after it.
    static TextLayoutEngine engine(FontLibrary::Shared(), SpriteRegistry::Shared());
    return engine;
}

} // namespace Engine
