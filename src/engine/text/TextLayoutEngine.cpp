#include "engine/text/TextLayoutEngine.hpp"

#include "engine/log/Log.hpp"
#include "engine/text/EmojiSequence.hpp"
#include "engine/text/RichTextParser.hpp"
#include "engine/text/Utf8.hpp"

#include <SDL2/SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace Engine {
namespace {

enum class PieceKind { Text, Space, Emoji, Sprite, Break };

struct Piece {
    PieceKind kind = PieceKind::Text;
    std::string text;
    FontFace face = FontFace::Regular;
    Color color;
    std::string linkId;
    bool noBreak = false;
    float width = 0.0f;
    std::string spriteName;
    SpritePtr sprite;
};

using Pieces = std::vector<Piece>;

int PixelSize(float fontSize) {
    if (!std::isfinite(fontSize)) {
        return 1;
    }
    return static_cast<int>(std::lround(std::clamp(fontSize, 1.0f, 512.0f)));
}

bool IsSpace(char32_t v) {
    return v == U' ' || v == U'\t' || v == 0x200B;
}
bool IsInvisibleSelector(char32_t v) {
    return v == 0xFE0E || v == 0xFE0F;
}

bool SameRun(const Piece& a, const Piece& b) {
    const bool textLike = (a.kind == PieceKind::Text || a.kind == PieceKind::Space) &&
                          (b.kind == PieceKind::Text || b.kind == PieceKind::Space);
    if (textLike) {
        return a.face == b.face && a.color == b.color && a.linkId == b.linkId;
    }
    return a.kind == PieceKind::Emoji && b.kind == PieceKind::Emoji && a.linkId == b.linkId;
}

// The pieces between two break opportunities: a word with the spaces after it.
struct Word {
    std::size_t first = 0;
    std::size_t count = 0;
};

} // namespace

TextLayoutEngine::TextLayoutEngine(FontLibrary& fontLibrary, const SpriteRegistry& spriteRegistry)
    : fonts(fontLibrary), sprites(spriteRegistry) {}

float TextLayoutEngine::LineHeight(float fontSize) {
    return static_cast<float>(TTF_FontLineSkip(fonts.Get(FontFace::Regular, PixelSize(fontSize))));
}

float TextLayoutEngine::Measure(FontFace face, int pixelSize, const std::string& text) {
    if (text.empty()) {
        return 0.0f;
    }
    const int key = pixelSize * 4 + static_cast<int>(face);
    const auto found = widthCache.find(std::make_pair(key, text));
    if (found != widthCache.end()) {
        return found->second;
    }
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(fonts.Get(face, pixelSize), text.c_str(), &width, &height) != 0) {
        width = 0;
    }
    float result = static_cast<float>(width);
    if (face == FontFace::Emoji) {
        result =
            result * InlineSize(static_cast<float>(pixelSize)) / static_cast<float>(FontLibrary::EmojiBitmapHeight);
    }
    if (widthCache.size() > 50000) {
        widthCache.clear();
    }
    widthCache.emplace(std::make_pair(key, text), result);
    return result;
}

std::shared_ptr<const TextLayout> TextLayoutEngine::Layout(std::string_view text, const TextSettings& settings) {
    auto layout = std::shared_ptr<TextLayout>(new TextLayout());
    layout->source = std::string(text);
    layout->settings = settings;

    const int pixelSize = PixelSize(settings.fontSize);
    const float inlineSize = InlineSize(static_cast<float>(pixelSize));
    const float lineHeight = LineHeight(static_cast<float>(pixelSize)) *
                             (std::isfinite(settings.lineSpacing) ? std::max(settings.lineSpacing, 0.0f) : 1.0f);
    TTF_Font* regular = fonts.Get(FontFace::Regular, pixelSize);
    TTF_Font* emoji = fonts.Get(FontFace::Emoji, pixelSize);
    const EmojiSequence::GlyphQuery hasTextGlyph = [regular](char32_t v) {
        return v <= 0xFFFF && TTF_GlyphIsProvided32(regular, v) != 0;
    };

    // 1. Spans to pieces: words, runs of spaces, emoji, sprites and breaks.
    Pieces pieces;
    const TextSpans spans = settings.richText ? RichTextParser::Parse(text) : RichTextParser::Literal(text);
    for (const TextSpan& span : spans) {
        Piece style;
        style.color = span.color.value_or(settings.color);
        style.face = (span.bold || settings.bold) ? FontFace::Bold : FontFace::Regular;
        style.linkId = span.linkId;
        style.noBreak = span.noBreak;
        if (span.lineBreak) {
            style.kind = PieceKind::Break;
            pieces.push_back(style);
            continue;
        }
        if (span.IsSprite()) {
            style.kind = PieceKind::Sprite;
            style.spriteName = span.spriteName;
            style.sprite = sprites.Find(span.spriteName);
            // Once per name: a label redrawn every frame would repeat it endlessly.
            if (style.sprite == nullptr && warnedSprites.insert(span.spriteName).second) {
                Log::Warning("No sprite named \"" + span.spriteName + "\" for an inline sprite", "Text");
            }
            style.width = inlineSize * (style.sprite ? style.sprite->Aspect() : 1.0f);
            pieces.push_back(style);
            continue;
        }
        const std::vector<CodePoint> points = Utf8::Decode(span.text);
        std::size_t i = 0;
        while (i < points.size()) {
            const char32_t v = points[i].value;
            const std::size_t emojiLength = EmojiSequence::LengthAt(points, i, hasTextGlyph);
            PieceKind kind = PieceKind::Text;
            std::size_t length = 1;
            if (IsSpace(v)) {
                kind = PieceKind::Space;
            } else if (emojiLength > 0 && TTF_GlyphIsProvided32(emoji, v) != 0) {
                kind = PieceKind::Emoji;
                length = emojiLength;
            } else if (IsInvisibleSelector(v)) {
                ++i;
                continue;
            }
            const std::size_t begin = points[i].offset;
            const std::size_t end = points[i + length - 1].offset + points[i + length - 1].length;
            const std::string_view bytes = std::string_view(span.text).substr(begin, end - begin);
            const bool extend = kind != PieceKind::Emoji && !pieces.empty() && pieces.back().kind == kind &&
                                SameRun(pieces.back(), style) && pieces.back().noBreak == style.noBreak &&
                                (i > 0 && points[i - 1].offset + points[i - 1].length == begin);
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
    for (Piece& piece : pieces) {
        if (piece.kind == PieceKind::Text || piece.kind == PieceKind::Space || piece.kind == PieceKind::Emoji) {
            piece.width = Measure(piece.face, pixelSize, piece.text);
        }
    }

    // 2. Fill lines word by word; a word too long for a line on its own is cut between characters.
    const bool wraps = settings.wrap && settings.boxWidth > 0.0f && std::isfinite(settings.boxWidth);
    const float maxWidth = wraps ? settings.boxWidth : std::numeric_limits<float>::infinity();
    std::vector<Pieces> lines;
    Pieces current;
    float currentWidth = 0.0f;
    bool pendingLine = false;
    auto finishLine = [&] {
        while (!current.empty() && current.back().kind == PieceKind::Space) {
            current.pop_back();
        }
        lines.push_back(std::move(current));
        current.clear();
        currentWidth = 0.0f;
    };
    auto contentWidth = [](const Pieces& word) {
        float width = 0.0f;
        float trailing = 0.0f;
        for (const Piece& piece : word) {
            width += piece.width;
            trailing = piece.kind == PieceKind::Space ? trailing + piece.width : 0.0f;
        }
        return std::make_pair(width - trailing, width);
    };
    auto splitLongWord = [&](const Pieces& word) {
        for (const Piece& piece : word) {
            if (piece.kind != PieceKind::Text) {
                if (!current.empty() && currentWidth + piece.width > maxWidth && piece.kind != PieceKind::Space) {
                    finishLine();
                }
                current.push_back(piece);
                currentWidth += piece.width;
                continue;
            }
            const std::vector<CodePoint> points = Utf8::Decode(piece.text);
            Piece chunk = piece;
            chunk.text.clear();
            for (const CodePoint& point : points) {
                const std::string next = chunk.text + piece.text.substr(point.offset, point.length);
                const float width = Measure(piece.face, pixelSize, next);
                if (currentWidth + width > maxWidth && (!chunk.text.empty() || !current.empty())) {
                    if (!chunk.text.empty()) {
                        chunk.width = Measure(piece.face, pixelSize, chunk.text);
                        current.push_back(chunk);
                    }
                    finishLine();
                    chunk.text = piece.text.substr(point.offset, point.length);
                } else {
                    chunk.text = next;
                }
            }
            if (!chunk.text.empty()) {
                chunk.width = Measure(piece.face, pixelSize, chunk.text);
                current.push_back(chunk);
                currentWidth += chunk.width;
            }
        }
    };

    Pieces word;
    auto placeWord = [&] {
        if (word.empty()) {
            return;
        }
        const auto [content, full] = contentWidth(word);
        if (!current.empty() && currentWidth + content > maxWidth) {
            finishLine();
        }
        const bool unbreakable = std::all_of(word.begin(), word.end(), [](const Piece& p) { return p.noBreak; });
        if (current.empty() && content > maxWidth && !unbreakable) {
            splitLongWord(word);
        } else {
            current.insert(current.end(), word.begin(), word.end());
            currentWidth += full;
        }
        word.clear();
    };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        if (piece.kind == PieceKind::Break) {
            placeWord();
            finishLine();
            pendingLine = true;
            continue;
        }
        const bool opportunity = !word.empty() && word.back().kind == PieceKind::Space && !word.back().noBreak &&
                                 piece.kind != PieceKind::Space;
        if (opportunity) {
            placeWord();
        }
        word.push_back(piece);
        pendingLine = true;
    }
    placeWord();
    if (pendingLine) {
        finishLine();
    }

    // 3. Place runs, sprites and link areas line by line, then align.
    float top = 0.0f;
    float widest = 0.0f;
    std::vector<int> linkLines;
    for (std::size_t lineIndex = 0; lineIndex < lines.size(); ++lineIndex) {
        const Pieces& linePieces = lines[lineIndex];
        const int line = static_cast<int>(lineIndex);
        float x = 0.0f;
        const std::size_t firstLink = layout->links.size();
        auto addLinkArea = [&](const std::string& id, const Rect& rect) {
            if (id.empty()) {
                return;
            }
            if (layout->links.size() > firstLink && layout->links.back().id == id &&
                std::abs(layout->links.back().rect.XMax() - rect.x) < 0.5f) {
                Rect& area = layout->links.back().rect;
                area = Rect::FromMinMax(area.Min(), {rect.XMax(), area.YMax()});
                return;
            }
            layout->links.push_back({id, {rect.x, top, rect.width, lineHeight}});
            linkLines.push_back(line);
        };
        std::size_t i = 0;
        while (i < linePieces.size()) {
            const Piece& piece = linePieces[i];
            if (piece.kind == PieceKind::Sprite) {
                const float height = inlineSize;
                const Rect rect{x, top + (lineHeight - height) * 0.5f, piece.width, height};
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
            while (next < linePieces.size() && SameRun(piece, linePieces[next])) {
                run.text += linePieces[next].text;
                ++next;
            }
            const float width = Measure(run.face, pixelSize, run.text);
            const float height = run.face == FontFace::Emoji ? inlineSize : lineHeight;
            run.rect = {x, top + (lineHeight - height) * 0.5f, width, height};
            addLinkArea(piece.linkId, run.rect);
            layout->runs.push_back(std::move(run));
            x += width;
            i = next;
        }
        layout->lines.push_back({top, lineHeight, 0.0f, x});
        widest = std::max(widest, x);
        top += lineHeight;
    }

    const float boxWidth = settings.boxWidth > 0.0f && std::isfinite(settings.boxWidth) ? settings.boxWidth : widest;
    const float textHeight = top;
    const float boxHeight =
        settings.boxHeight > 0.0f && std::isfinite(settings.boxHeight) ? settings.boxHeight : textHeight;
    float offsetY = 0.0f;
    if (settings.vertical == VerticalAlignment::Middle) {
        offsetY = (boxHeight - textHeight) * 0.5f;
    } else if (settings.vertical == VerticalAlignment::Bottom) {
        offsetY = boxHeight - textHeight;
    }
    offsetY = std::round(offsetY);
    float minLeft = std::numeric_limits<float>::infinity();
    float maxRight = -std::numeric_limits<float>::infinity();
    for (std::size_t lineIndex = 0; lineIndex < layout->lines.size(); ++lineIndex) {
        TextLine& line = layout->lines[lineIndex];
        float offsetX = 0.0f;
        if (settings.horizontal == HorizontalAlignment::Center) {
            offsetX = (boxWidth - line.width) * 0.5f;
        } else if (settings.horizontal == HorizontalAlignment::Right) {
            offsetX = boxWidth - line.width;
        }
        offsetX = std::round(offsetX);
        line.left = offsetX;
        line.top += offsetY;
        minLeft = std::min(minLeft, offsetX);
        maxRight = std::max(maxRight, offsetX + line.width);
        const int index = static_cast<int>(lineIndex);
        for (TextRun& run : layout->runs) {
            if (run.line == index) {
                run.rect.x += offsetX;
                run.rect.y += offsetY;
            }
        }
        for (TextInlineSprite& sprite : layout->sprites) {
            if (sprite.line == index) {
                sprite.rect.x += offsetX;
                sprite.rect.y += offsetY;
            }
        }
    }
    for (std::size_t k = 0; k < layout->links.size(); ++k) {
        Rect& rect = layout->links[k].rect;
        rect.x += layout->lines[static_cast<std::size_t>(linkLines[k])].left;
        rect.y += offsetY;
    }
    if (layout->lines.empty()) {
        layout->bounds = {0.0f, offsetY, 0.0f, 0.0f};
    } else {
        layout->bounds = {minLeft, offsetY, maxRight - minLeft, textHeight};
    }
    return layout;
}

TextLayoutEngine& TextLayoutEngine::Shared() {
    static TextLayoutEngine engine(FontLibrary::Shared(), SpriteRegistry::Shared());
    return engine;
}

std::shared_ptr<const TextLayout> CachedTextLayout::Get(TextLayoutEngine& engine, std::string_view text,
                                                        const TextSettings& settings) {
    if (layout == nullptr || layout->Source() != text || !(layout->Settings() == settings)) {
        layout = engine.Layout(text, settings);
    }
    return layout;
}

} // namespace Engine
