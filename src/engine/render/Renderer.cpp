/*
 * Draws a DrawList through SDL, turning sprites, shapes, text and lines into textures that are
 * cached between frames. Draw walks the commands in order, maps their rectangles to output pixels
 * through the viewport and keeps a stack of clips that bounds what each command may touch. Each
 * kind of picture has its own cache, keyed by what decides its pixels, and the frame counter
 * advanced by EndFrame tells which entries have gone unused. With a software renderer tints are
 * baked into the textures and opaque parts are copied without blending; otherwise SDL tints as it
 * draws. A frame is Clear, then Draw, then EndFrame.
 */
#include "engine/render/Renderer.hpp"

#include "engine/log/Log.hpp"
#include "engine/render/GeneratedArt.hpp"
#include "engine/render/PixelRound.hpp"
#include "engine/render/PolylineRasterizer.hpp"
#include "engine/text/TextLayout.hpp"
#include "engine/text/TextRasterizer.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

// Sprites not drawn for this many frames lose their textures; texts sooner, as a changing label makes a new
// layout each time.
constexpr std::uint64_t SpriteKeepFrames = 120;
// Line pictures follow this limit too, as a moving line makes a new one for each position.
constexpr std::uint64_t TextKeepFrames = 10;
// Limits the sides of scaled textures. Nine-sliced pictures beyond it are drawn in pieces instead
// of being composed.
constexpr int MaxTextureSize = 4096;
// Generated fill shapes kept per size before the sets start again (a bound on memory for animated sizes).
constexpr std::size_t MaxShapeSprites = 96;
constexpr int MaxExactCircle = 256;

SDL_Color ToSdl(Color color) {
    return {ToColorByte(color.r), ToColorByte(color.g), ToColorByte(color.b), ToColorByte(color.a)};
}

// The modulation stays on the texture after the draw, so a cached texture must have it set again
// before each use.
void Tint(SDL_Texture* texture, Color color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
}

// Packs the bytes as 0xRRGGBBAA. Colours that round to the same bytes share a key, and so one
// baked picture.
std::uint32_t TintKey(Color color) {
    const SDL_Color c = ToSdl(color);
    return static_cast<std::uint32_t>(c.r) << 24U | static_cast<std::uint32_t>(c.g) << 16U |
           static_cast<std::uint32_t>(c.b) << 8U | c.a;
}

bool Finite(const Rect& rect) {
    return std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.width) && std::isfinite(rect.height);
}

} // namespace

// The viewport starts out covering the whole output; a later change of size has to come in through
// SetViewport.
Renderer::Renderer(SDL_Renderer* sdlRenderer, FontLibrary& fontLibrary)
    : renderer(sdlRenderer), rasterizer(fontLibrary) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    SetViewport(CanvasViewport(static_cast<float>(width), static_cast<float>(height)));
    SDL_RendererInfo info{};
    // If SDL can't describe the renderer, the flag stays false and tints are left to SDL at draw
    // time.
    drawsInSoftware = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Renderer::~Renderer() = default;

void Renderer::SetViewport(const CanvasViewport& newViewport) {
    // A viewport that moves without changing scale keeps its pictures. The native textures aren't
    // cleared on a new scale either, since they hold sprites at their own size.
    if (std::abs(newViewport.Scale() - viewport.Scale()) > 1e-6f) {
        // Pictures were made for the old scale.
        spriteTextures.Clear();
        textTextures.Clear();
        lineTextures.Clear();
        slicedTextures.Clear();
        roundedSprites.clear();
        circleSprites.clear();
    }
    viewport = newViewport;
}

void Renderer::Clear(Color background, Color bars) {
    // SDL_RenderFillRect obeys the clip, so one left from earlier drawing would cut the
    // background.
    SDL_RenderSetClipRect(renderer, nullptr);
    // Without blending the background replaces the old frame, even where its alpha is below 1.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    const Rect area = viewport.Area();
    const SDL_Rect canvas{RoundToPixel(area.x), RoundToPixel(area.y), RoundToPixel(area.width),
                          RoundToPixel(area.height)};
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    // Filling is the cost of an empty frame: the bars are painted only when there are any.
    if (canvas.x > 0 || canvas.y > 0 || canvas.w < width || canvas.h < height) {
        // The bars are painted by clearing the whole output, so this has to come before the canvas
        // is filled on top.
        const SDL_Color barColour = ToSdl(bars);
        SDL_SetRenderDrawColor(renderer, barColour.r, barColour.g, barColour.b, 255);
        SDL_RenderClear(renderer);
    }
    const SDL_Color fill = ToSdl(background);
    SDL_SetRenderDrawColor(renderer, fill.r, fill.g, fill.b, fill.a);
    SDL_RenderFillRect(renderer, &canvas);
}

// The first clip is the canvas itself. PopClip leaves it in place, so clips.back() is valid for
// all the drawing methods.
void Renderer::Draw(const DrawList& list) {
    const Rect area = viewport.Area();
    clips.clear();
    clips.push_back({RoundToPixel(area.x), RoundToPixel(area.y), RoundToPixel(area.width), RoundToPixel(area.height)});
    ApplyClip();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (const DrawCommand& command : list.Commands()) {
        // Clip commands are handled before the visibility test below. Skipping them while nothing
        // is visible would leave pushes and pops unmatched.
        if (command.type == DrawCommandType::PushClip) {
            PushClip(command.rect);
            continue;
        }
        if (command.type == DrawCommandType::PopClip) {
            PopClip();
            continue;
        }
        // An empty clip has to be caught here, because ApplyClip leaves SDL's previous clip set in
        // that case.
        if (clips.back().w <= 0 || clips.back().h <= 0 || command.color.a <= 0.0f || !Finite(command.rect)) {
            continue;
        }
        switch (command.type) {
        case DrawCommandType::FillRect:
            FillRect(viewport.ToOutput(command.rect), command.color);
            break;
        case DrawCommandType::FillRoundedRect: {
            const Rect dst = viewport.ToOutput(command.rect);
            // A corner can't be rounder than half the shorter side. A radius of 20 at scale 1.5
            // asks for 30 pixels, but on an 80 by 40 rectangle it is held to 20, which gives a
            // capsule.
            const float limit = std::min(dst.width, dst.height) * 0.5f;
            const int radius =
                std::clamp(RoundToPixel(command.radius * viewport.Scale()), 0, std::max(RoundToPixel(limit), 0));
            if (radius <= 0) {
                FillRect(dst, command.color);
                break;
            }
            // The fill's sprite is made at output pixels already.
            DrawSliced(RoundedSprite(radius), 1.0f / viewport.Scale(), dst, command.color);
            break;
        }
        case DrawCommandType::FillCircle: {
            const Rect dst = viewport.ToOutput(command.rect);
            // The width alone sets the diameter; the rectangle's height is not used.
            const int diameter = std::clamp(RoundToPixel(dst.width), 1, MaxTextureSize);
            // Circles are drawn exactly up to a size; bigger ones are scaled from the biggest.
            const Sprite& sprite = CircleSprite(std::min(diameter, MaxExactCircle));
            // A circle 400 pixels wide takes the 256-pixel sprite and scales it to 400, while one
            // 100 pixels wide is made at exactly 100.
            const TextureCache::Entry* entry = ScaledTexture(sprite, diameter, diameter, command.color);
            if (entry != nullptr) {
                CopyEntry(*entry, command.color, nullptr,
                          {RoundToPixel(dst.x), RoundToPixel(dst.y), diameter, diameter});
            }
            break;
        }
        case DrawCommandType::Sprite:
            DrawSprite(command);
            break;
        case DrawCommandType::Text:
            DrawText(command);
            break;
        case DrawCommandType::Polyline:
            DrawPolyline(command, list.Points());
            break;
        // Both were handled before the switch; the cases are listed so that it covers the whole
        // enum.
        case DrawCommandType::PushClip:
        case DrawCommandType::PopClip:
            break;
        }
    }
    // Drawing done with SDL after this call is not cut by the list's last clip.
    SDL_RenderSetClipRect(renderer, nullptr);
}

// Meant to run once per frame: the counter is the clock by which the caches judge age.
void Renderer::EndFrame() {
    ++frame;
    // The sweep runs every 30th frame, first at 150, so an unused sprite texture can outlive its
    // 120 frames by up to 29. Testing frame first also keeps the unsigned subtraction from
    // wrapping.
    if (frame > SpriteKeepFrames && frame % 30 == 0) {
        spriteTextures.EvictUnusedSince(frame - SpriteKeepFrames);
        nativeTextures.EvictUnusedSince(frame - SpriteKeepFrames);
        slicedTextures.EvictUnusedSince(frame - SpriteKeepFrames);
    }
    if (frame > TextKeepFrames) {
        textTextures.EvictUnusedSince(frame - TextKeepFrames);
        lineTextures.EvictUnusedSince(frame - TextKeepFrames);
    }
    made = 0;
}

// The count of textures made covers the time since the last EndFrame, which resets it, so it has
// to be read before that call.
Renderer::Stats Renderer::GetStats() const {
    return {spriteTextures.Size() + nativeTextures.Size() + slicedTextures.Size(), textTextures.Size(),
            lineTextures.Size(), made, slicedTextures.Area()};
}

SDL_Texture* Renderer::MakeTexture(const Image& image) {
    // The renderer's own pixel order, so drawing blends without converting.
    return MakeTexture(ArgbPicture(image));
}

// Returns null after logging when SDL fails, which callers have to check. Sides are raised to 1
// because SDL doesn't create textures without area.
SDL_Texture* Renderer::MakeTexture(const ArgbPicture& picture) {
    const int width = std::max(picture.Width(), 1);
    const int height = std::max(picture.Height(), 1);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr) {
        Log::Error(std::string("A texture could not be made: ") + SDL_GetError(), "Renderer");
        return nullptr;
    }
    if (!picture.Empty()) {
        SDL_UpdateTexture(texture, nullptr, picture.Pixels(), picture.Pitch());
    }
    // These are the starting settings. Linear scaling smooths the stretched pieces of a
    // nine-slice, while CopyEntry may change the blend mode later.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    ++made;
    return texture;
}

// Finds or makes the sprite at exactly this size. In software the tint is part of the key and of
// the pixels; otherwise the key holds white and one texture serves all tints. Null means the
// texture could not be made.
const TextureCache::Entry* Renderer::ScaledTexture(const Sprite& sprite, int width, int height, Color tint) {
    const std::uint32_t white = TintKey(Color::White());
    std::uint32_t baked = drawsInSoftware ? TintKey(tint) : white;
    const std::size_t area = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // Runs at most twice: a tinted copy that doesn't fit the budget switches to the white key, and
    // the second pass then finds or makes the plain picture.
    for (;;) {
        const TextureCache::Key key{sprite.Id(), width, height, baked, 0};
        if (TextureCache::Entry* entry = spriteTextures.Find(key, frame)) {
            return entry;
        }
        // Tinted copies are kept within the budget; past it the plain picture is tinted as it is drawn.
        if (baked != white && !spriteTextures.MakeRoom(area, BakedPixelBudget, frame)) {
            baked = white;
            continue;
        }
        ArgbPicture picture(sprite.Pixels().Resized(width, height));
        if (baked != white) {
            picture.Modulate(tint);
        }
        SDL_Texture* texture = MakeTexture(picture);
        if (texture == nullptr) {
            return nullptr;
        }
        // The entry records whether the tint is in the pixels, so CopyEntry knows whether it still
        // has to apply one.
        TextureCache::Entry entry{texture, frame, 0, 0, {}, baked != white, area};
        // Tested after Modulate, so the answer holds for the pixels as they are stored.
        if (picture.Opaque()) {
            entry.opaque = {0, 0, width, height};
        }
        return &spriteTextures.Insert(key, entry);
    }
}

// Finds or composes a whole nine-sliced picture with its tint. Null tells DrawSliced to draw the
// pieces separately, which happens when the picture is too large, the budget has no room or SDL
// fails.
const TextureCache::Entry* Renderer::SlicedTexture(const Sprite& sprite, const SliceLayout& layout, Color tint) {
    // The layout's shape is part of the key because the same sprite, size and tint can still be
    // sliced differently.
    const TextureCache::Key key{sprite.Id(), layout.Width(), layout.Height(), TintKey(tint), layout.Shape()};
    if (TextureCache::Entry* entry = slicedTextures.Find(key, frame)) {
        return entry;
    }
    const std::size_t area = static_cast<std::size_t>(layout.Width()) * static_cast<std::size_t>(layout.Height());
    if (layout.Width() > MaxTextureSize || layout.Height() > MaxTextureSize ||
        !slicedTextures.MakeRoom(area, BakedPixelBudget, frame)) {
        return nullptr;
    }
    ArgbPicture picture = layout.Compose(ArgbPicture(sprite.Pixels()));
    picture.Modulate(tint);
    SDL_Texture* texture = MakeTexture(picture);
    if (texture == nullptr) {
        return nullptr;
    }
    TextureCache::Entry entry{texture, frame, 0, 0, {}, true, area};
    // Panels are mostly an opaque middle inside see-through corners and shadows.
    const SliceLayout::Box middle = layout.Middle();
    // The whole picture is tried first, then the middle. If neither is opaque, the recorded part
    // stays empty and the entry is blended throughout.
    if (picture.Opaque()) {
        entry.opaque = {0, 0, picture.Width(), picture.Height()};
    } else if (picture.Opaque(middle.x, middle.y, middle.w, middle.h)) {
        entry.opaque = {middle.x, middle.y, middle.w, middle.h};
    }
    return &slicedTextures.Insert(key, entry);
}

// Copies a cached picture, turning blending off where the pixels are known to be opaque. That
// gives the same result, as alpha 255 replaces what lies below, and spares the mixing.
void Renderer::CopyEntry(const TextureCache::Entry& entry, Color tint, const SDL_Rect* source, const SDL_Rect& target) {
    // A baked tint is drawn with white, or it would be applied twice.
    const Color drawn = entry.tintBaked ? Color::White() : tint;
    Tint(entry.texture, drawn);
    const TextureCache::Part& opaque = entry.opaque;
    int width = 0;
    int height = 0;
    SDL_QueryTexture(entry.texture, nullptr, nullptr, &width, &height);
    // A see-through tint makes even opaque pixels need blending, so the drawn alpha counts as well
    // as the recorded part.
    const bool solid = ToColorByte(drawn.a) == 255 && opaque.width > 0 && opaque.height > 0;
    const bool whole = solid && opaque.width == width && opaque.height == height;
    // A part is copied apart only from a whole picture drawn one to one.
    const bool apart = solid && !whole && source == nullptr && target.w == width && target.h == height;
    SDL_SetTextureBlendMode(entry.texture, whole ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (!apart) {
        SDL_RenderCopy(renderer, entry.texture, source, &target);
        return;
    }
    // The bands around the opaque part are blended: above, below, left and right of it.
    const int right = opaque.x + opaque.width;
    const int bottom = opaque.y + opaque.height;
    // The bands and the middle cover the picture exactly once. For a 100 by 80 picture with an
    // opaque part of 80 by 50 at (10, 10), they are 100 by 10 above, 100 by 20 below and 10 by 50
    // on each side. An overlap would blend soft pixels twice.
    const SDL_Rect bands[4] = {{0, 0, width, opaque.y},
                               {0, bottom, width, height - bottom},
                               {0, opaque.y, opaque.x, opaque.height},
                               {right, opaque.y, width - right, opaque.height}};
    for (const SDL_Rect& band : bands) {
        if (band.w > 0 && band.h > 0) {
            const SDL_Rect to{target.x + band.x, target.y + band.y, band.w, band.h};
            SDL_RenderCopy(renderer, entry.texture, &band, &to);
        }
    }
    // The mode stays off after this call, so code that needs blending with a cached texture sets
    // it itself.
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_NONE);
    const SDL_Rect middle{opaque.x, opaque.y, opaque.width, opaque.height};
    const SDL_Rect to{target.x + opaque.x, target.y + opaque.y, opaque.width, opaque.height};
    SDL_RenderCopy(renderer, entry.texture, &middle, &to);
}

SDL_Texture* Renderer::NativeTexture(const Sprite& sprite) {
    // The size fields are zero because there is one native texture per sprite, at the sprite's own
    // size.
    const TextureCache::Key key{sprite.Id(), 0, 0};
    if (TextureCache::Entry* entry = nativeTextures.Find(key, frame)) {
        return entry->texture;
    }
    SDL_Texture* texture = MakeTexture(sprite.Pixels());
    nativeTextures.Insert(key, {texture, frame, 0, 0});
    return texture;
}

const TextureCache::Entry* Renderer::TextTexture(const TextLayout& layout) {
    // The scale is stored in thousandths, so 1.25 becomes 1250. The colour isn't part of the key,
    // as DrawText applies it when drawing.
    const TextureCache::Key key{layout.Id(), RoundToPixel(viewport.Scale() * 1000.0f), 0};
    if (TextureCache::Entry* entry = textTextures.Find(key, frame)) {
        return entry;
    }
    const TextPicture picture = rasterizer.Rasterize(layout, viewport.Scale());
    // A layout that leaves no pixels gives null, and DrawText then draws nothing.
    if (picture.image.Empty()) {
        return nullptr;
    }
    SDL_Texture* texture = MakeTexture(picture.image);
    if (texture == nullptr) {
        return nullptr;
    }
    return &textTextures.Insert(key, {texture, frame, picture.originX, picture.originY});
}

// The reference stays good until the set is cleared, so it should be used before another radius is
// asked for.
const Sprite& Renderer::RoundedSprite(int radius) {
    // A radius already in the set doesn't trigger the clearing; the 97th different one does.
    if (roundedSprites.size() >= MaxShapeSprites && !roundedSprites.contains(radius)) {
        roundedSprites.clear();
    }
    auto& sprite = roundedSprites[radius];
    // The lookup above adds an empty slot for a new radius, which is filled here.
    if (sprite == nullptr) {
        sprite = GeneratedArt::RoundedRect("RoundedFill", radius);
    }
    return *sprite;
}

// Works like RoundedSprite, with the same limit. Draw asks for diameters up to MaxExactCircle.
const Sprite& Renderer::CircleSprite(int diameter) {
    if (circleSprites.size() >= MaxShapeSprites && !circleSprites.contains(diameter)) {
        circleSprites.clear();
    }
    auto& sprite = circleSprites[diameter];
    if (sprite == nullptr) {
        sprite = GeneratedArt::Circle("CircleFill", diameter);
    }
    return *sprite;
}

// The rectangle is passed on in floats and blended in the mode that Draw has set.
void Renderer::FillRect(const Rect& rect, Color color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    const SDL_FRect target{rect.x, rect.y, rect.width, rect.height};
    SDL_RenderFillRectF(renderer, &target);
}

// Chooses between four ways of drawing: nine-sliced, as a radial fan, turned or flipped, or as a
// plain copy on whole pixels.
void Renderer::DrawSprite(const DrawCommand& command) {
    if (command.sprite == nullptr || command.sprite->Pixels().Empty()) {
        return;
    }
    const Rect dst = viewport.ToOutput(command.rect);
    const float amount = std::clamp(std::isfinite(command.fill.amount) ? command.fill.amount : 0.0f, 0.0f, 1.0f);
    // An empty fill shows nothing. A non-finite amount was turned into 0 above and ends here too.
    if (command.fill.method != FillMethod::None && amount <= 0.0f) {
        return;
    }
    const int width = RoundToPixel(dst.width);
    const int height = RoundToPixel(dst.height);
    if (width <= 0 || height <= 0) {
        return;
    }
    // Straight fills show through a clip on the filled part; radial fills are drawn as a fan.
    const bool straightFill =
        amount < 1.0f && (command.fill.method == FillMethod::Horizontal || command.fill.method == FillMethod::Vertical);
    // Clipping shows part of the full-size picture, where a smaller target would squeeze it. At
    // 0.25 a sprite 200 wide shows its first 50 units, or its last 50 with fromEnd.
    if (straightFill) {
        Rect part = command.rect;
        if (command.fill.method == FillMethod::Horizontal) {
            part.width *= amount;
            if (command.fill.fromEnd) {
                part.x = command.rect.XMax() - part.width;
            }
        } else {
            part.height *= amount;
            // Vertical fills start from the YMax edge unless fromEnd is set, the reverse of the
            // horizontal case.
            if (!command.fill.fromEnd) {
                part.y = command.rect.YMax() - part.height;
            }
        }
        // PushClip converts to output pixels itself, so the part is built from command.rect and
        // not from dst.
        PushClip(part);
    }
    if (command.sliced && command.sprite->Borders().Any()) {
        DrawSliced(*command.sprite, command.borderScale, dst, command.color);
    } else {
        const Rect& uv = command.uv;
        // The lower limit keeps the divisions below from dividing by zero or giving a huge size.
        const float uvWidth = std::clamp(std::isfinite(uv.width) ? uv.width : 1.0f, 1e-3f, 1.0f);
        const float uvHeight = std::clamp(std::isfinite(uv.height) ? uv.height : 1.0f, 1e-3f, 1.0f);
        // The whole sprite is scaled so that its uv window comes out at the target's size. For a
        // target 100 wide and uv.width 0.25 the texture is 400 wide; uv.x 0.5 then starts the
        // source at pixel 200.
        const int fullWidth = std::clamp(RoundToPixel(dst.width / uvWidth), 1, MaxTextureSize);
        const int fullHeight = std::clamp(RoundToPixel(dst.height / uvHeight), 1, MaxTextureSize);
        const bool radial = command.fill.method == FillMethod::Radial360 && amount < 1.0f;
        // The fan is tinted through its vertices.
        const TextureCache::Entry* entry =
            ScaledTexture(*command.sprite, fullWidth, fullHeight, radial ? Color::White() : command.color);
        if (entry == nullptr) {
            return;
        }
        SDL_Texture* texture = entry->texture;
        if (radial) {
            // An earlier CopyEntry may have left blending off on this shared texture.
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            DrawRadial(command, texture, dst);
        } else {
            const SDL_Rect source{RoundToPixel(std::clamp(uv.x, 0.0f, 1.0f) * fullWidth),
                                  RoundToPixel(std::clamp(uv.y, 0.0f, 1.0f) * fullHeight), width, height};
            const bool turned = std::abs(command.rotation) > 1e-3f || command.flipX || command.flipY;
            if (turned) {
                const SDL_FRect target{dst.x, dst.y, dst.width, dst.height};
                // SDL takes the turning point relative to the target's corner, so the pivot's
                // fractions are multiplied by its size. A pivot of 0.5 in both directions turns
                // the sprite about its middle.
                const SDL_FPoint centre{dst.width * command.pivot.x, dst.height * command.pivot.y};
                const int flip = (command.flipX ? SDL_FLIP_HORIZONTAL : 0) | (command.flipY ? SDL_FLIP_VERTICAL : 0);
                // This path goes around CopyEntry, so it has to choose the tint and the blend mode
                // itself.
                Tint(texture, entry->tintBaked ? Color::White() : command.color);
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                SDL_RenderCopyExF(renderer, texture, &source, &target, command.rotation, &centre,
                                  static_cast<SDL_RendererFlip>(flip));
            } else {
                // Whole pixels: the pre-scaled texture lands one to one, as sharp as it was made.
                CopyEntry(*entry, command.color, &source, {RoundToPixel(dst.x), RoundToPixel(dst.y), width, height});
            }
        }
    }
    if (straightFill) {
        PopClip();
    }
}

// Draws corners at a fixed scale and stretches what lies between them, from one ready picture in
// software or piece by piece.
void Renderer::DrawSliced(const Sprite& sprite, float borderScale, const Rect& dst, Color tint) {
    // The border scale is relative to the viewport's. Rounded fills pass 1 / Scale, so the product
    // is 1 and their corners keep the pixels they were made with. A negative scale counts as 0.
    const float scale = std::isfinite(borderScale) ? std::max(borderScale, 0.0f) * viewport.Scale() : viewport.Scale();
    const SliceLayout layout(sprite, scale, dst);
    if (layout.Width() <= 0 || layout.Height() <= 0) {
        return;
    }
    // In software one plain copy of the ready picture costs far less than nine tinted, stretched ones.
    if (drawsInSoftware) {
        // A null entry isn't a failure of the draw: control falls through to the pieces below.
        if (const TextureCache::Entry* entry = SlicedTexture(sprite, layout, tint)) {
            CopyEntry(*entry, tint, nullptr, {layout.X(), layout.Y(), layout.Width(), layout.Height()});
            return;
        }
    }
    // The pieces are cut from the unscaled sprite, since the layout's source boxes are in its
    // pixels.
    SDL_Texture* texture = NativeTexture(sprite);
    Tint(texture, tint);
    layout.ForEachPiece([&](const SliceLayout::Box& s, const SliceLayout::Box& t) {
        const SDL_Rect source{s.x, s.y, s.w, s.h};
        const SDL_Rect target{t.x, t.y, t.w, t.h};
        SDL_RenderCopy(renderer, texture, &source, &target);
    });
}

// Draws the filled sector as triangles from the centre out to the rectangle's edge, with the
// texture mapped across the whole rectangle.
void Renderer::DrawRadial(const DrawCommand& command, SDL_Texture* texture, const Rect& dst) {
    const float amount = std::clamp(command.fill.amount, 0.0f, 1.0f);
    // A quarter fill gives a sweep of pi / 2, ending at three o'clock, or at nine o'clock when
    // counter-clockwise.
    const float sweep = amount * 2.0f * std::numbers::pi_v<float>;
    // The sign mirrors x alone, so both directions share the same angles and corners.
    const float direction = command.fill.clockwise ? 1.0f : -1.0f;
    const Vector2 half{dst.width * 0.5f, dst.height * 0.5f};
    const Vector2 centre{dst.x + half.x, dst.y + half.y};
    // Angles measured from twelve o'clock; the rectangle's corners are added so the fan follows its edges.
    std::vector<float> angles;
    constexpr int Steps = 48;
    for (int i = 0; i <= Steps; ++i) {
        angles.push_back(sweep * static_cast<float>(i) / Steps);
    }
    // The angle from straight up to the top right corner; the other three follow by symmetry. A
    // square gives pi / 4, and a 200 by 100 rectangle gives atan2(100, 50), about 63 degrees.
    // Without these points the triangle across a corner would cut it off.
    const float corner = std::atan2(half.x, half.y);
    for (const float a : {corner, std::numbers::pi_v<float> - corner, std::numbers::pi_v<float> + corner,
                          2.0f * std::numbers::pi_v<float> - corner}) {
        if (a < sweep) {
            angles.push_back(a);
        }
    }
    // The triangles join neighbouring rim points, so the added corners have to be sorted in among
    // the steps.
    std::sort(angles.begin(), angles.end());
    const SDL_Color tint = ToSdl(command.color);
    // The colour is carried by the vertices; a tint left on the texture would multiply with it.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    std::vector<SDL_Vertex> vertices;
    vertices.push_back({{centre.x, centre.y}, tint, {0.5f, 0.5f}});
    for (const float angle : angles) {
        const float dxUnit = std::sin(angle) * direction;
        const float dyUnit = -std::cos(angle);
        // kx and ky are the distances along the ray to the side edge and to the top or bottom
        // edge, and the nearer one is hit first. In a 200 by 100 rectangle at 45 degrees they are
        // about 141 and 71, so the ray meets the top 50 pixels right of the centre, at u = 0.75
        // and v = 0. A ray parallel to an edge gets a huge distance, which loses the comparison.
        const float kx = std::abs(dxUnit) > 1e-6f ? half.x / std::abs(dxUnit) : 1e9f;
        const float ky = std::abs(dyUnit) > 1e-6f ? half.y / std::abs(dyUnit) : 1e9f;
        const float k = std::min(kx, ky);
        // SDL refuses the whole fan when a coordinate lies a rounding error outside 0..1.
        const float u = std::clamp(0.5f + dxUnit * k / std::max(dst.width, 1e-3f), 0.0f, 1.0f);
        const float v = std::clamp(0.5f + dyUnit * k / std::max(dst.height, 1e-3f), 0.0f, 1.0f);
        vertices.push_back({{centre.x + dxUnit * k, centre.y + dyUnit * k}, tint, {u, v}});
    }
    std::vector<int> indices;
    // Vertex 0 is the centre and each triangle uses two neighbours on the rim. The 49 step angles
    // alone make 48 triangles, and each corner adds one.
    for (std::size_t i = 1; i + 1 < vertices.size(); ++i) {
        indices.insert(indices.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    }
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void Renderer::DrawText(const DrawCommand& command) {
    if (command.text == nullptr) {
        return;
    }
    // Null covers both a text without pixels and a texture that could not be made.
    const TextureCache::Entry* entry = TextTexture(*command.text);
    if (entry == nullptr) {
        return;
    }
    int width = 0;
    int height = 0;
    SDL_QueryTexture(entry->texture, nullptr, nullptr, &width, &height);
    const Vector2 corner = viewport.ToOutput(command.rect.Min());
    Tint(entry->texture, command.color);
    // The corner is rounded before the whole-pixel origin is added, and the size is the texture's
    // own, so the glyphs are copied one to one. The rectangle's size plays no part.
    const SDL_Rect target{RoundToPixel(corner.x) + entry->originX, RoundToPixel(corner.y) + entry->originY, width,
                          height};
    SDL_RenderCopy(renderer, entry->texture, nullptr, &target);
}

void Renderer::DrawPolyline(const DrawCommand& command, const std::vector<Vector2>& allPoints) {
    const std::size_t first = command.firstPoint;
    const std::size_t count = command.pointCount;
    // Guards the loop below against a range that reaches past the list's points.
    if (first + count > allPoints.size() || count < 2) {
        return;
    }
    linePoints.clear();
    for (std::size_t i = first; i < first + count; ++i) {
        const Vector2 p = viewport.ToOutput(allPoints[i]);
        // A point that isn't finite is left out and its neighbours are joined directly. If fewer
        // than two remain, Rasterize returns an empty picture and nothing is drawn.
        if (std::isfinite(p.x) && std::isfinite(p.y)) {
            linePoints.push_back(p);
        }
    }
    const float thickness = command.thickness * viewport.Scale();
    // A chart line mostly stays as it is for many frames: its picture is kept until the points change.
    // Only the visible part is drawn, so a line reaching far off the canvas costs no more than the canvas.
    const ClipRect& clip = clips.back();
    // Clips are stored as corner and size, while the rasterizer wants exclusive ends. The clip is
    // part of the fingerprint, so a changed clip makes a new picture.
    const PolylineRasterizer::Area visible{clip.x, clip.y, clip.x + clip.w, clip.y + clip.h};
    const std::uint64_t fingerprint =
        PolylineRasterizer::Fingerprint(linePoints, thickness, command.color, command.closed, visible);
    // The fingerprint stands in for an id; size and tint need no fields, as it already covers what
    // decides them.
    const TextureCache::Key key{fingerprint, 0, 0};
    TextureCache::Entry* entry = lineTextures.Find(key, frame);
    if (entry == nullptr) {
        const PolylinePicture picture =
            PolylineRasterizer::Rasterize(linePoints, thickness, command.color, command.closed, visible);
        if (picture.image.Empty()) {
            return;
        }
        SDL_Texture* texture = MakeTexture(picture.image);
        if (texture == nullptr) {
            return;
        }
        entry = &lineTextures.Insert(key, {texture, frame, picture.originX, picture.originY});
    }
    int width = 0;
    int height = 0;
    SDL_QueryTexture(entry->texture, nullptr, nullptr, &width, &height);
    // The line's colour and alpha are in the pixels already, so the texture is drawn unmodulated.
    SDL_SetTextureColorMod(entry->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(entry->texture, 255);
    // The origin is an absolute output position, because the points were converted before
    // rasterizing.
    const SDL_Rect target{entry->originX, entry->originY, width, height};
    SDL_RenderCopy(renderer, entry->texture, nullptr, &target);
}

void Renderer::PushClip(const Rect& rect) {
    const Rect output = viewport.ToOutput(rect);
    const ClipRect& current = clips.back();
    // Edges are rounded outwards, so pixels covered in part stay visible: 10.3 to 20.2 becomes 10
    // to 21.
    int x0 = FloorToPixel(output.x);
    int y0 = FloorToPixel(output.y);
    int x1 = CeilToPixel(output.XMax());
    int y1 = CeilToPixel(output.YMax());
    // A rectangle that isn't finite becomes an empty clip, which hides the commands up to its
    // PopClip.
    if (!Finite(output)) {
        x0 = y0 = x1 = y1 = 0;
    }
    // A nested clip can shrink the visible area but not widen it.
    x0 = std::max(x0, current.x);
    y0 = std::max(y0, current.y);
    x1 = std::min(x1, current.x + current.w);
    y1 = std::min(y1, current.y + current.h);
    // Empty clips are pushed too, so that the matching PopClip removes this one and not its
    // parent. The reference to the current clip may dangle once the vector grows.
    clips.push_back({x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)});
    ApplyClip();
}

void Renderer::PopClip() {
    // The canvas clip at the bottom survives surplus pops.
    if (clips.size() > 1) {
        clips.pop_back();
        ApplyClip();
    }
}

void Renderer::ApplyClip() {
    const ClipRect& clip = clips.back();
    if (clip.w <= 0 || clip.h <= 0) {
        return; // nothing draws while the clip is empty
    }
    const SDL_Rect rect{clip.x, clip.y, clip.w, clip.h};
    SDL_RenderSetClipRect(renderer, &rect);
}

// Has to run before the frame is presented, as SDL doesn't promise the target's contents
// afterwards. The format matches Image's bytes, so SDL writes straight into its rows.
Image Renderer::ReadPixels() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    Image image(width, height);
    if (!image.Empty() &&
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.Bytes(), image.Pitch()) != 0) {
        Log::Error(std::string("The frame could not be read: ") + SDL_GetError(), "Renderer");
    }
    return image;
}

bool Renderer::SavePng(const std::string& path) const {
    const Image image = ReadPixels();
    SDL_Surface* surface = image.ToSurface();
    if (surface == nullptr) {
        return false;
    }
    // The result is kept so that the surface is freed whether or not the file was written.
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) {
        Log::Error("The screenshot " + path + " could not be written: " + IMG_GetError(), "Renderer");
    }
    SDL_FreeSurface(surface);
    return saved;
}

} // namespace Engine
