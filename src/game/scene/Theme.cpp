/*
 * Draws the interface's shapes and icons in memory and adds them to the shared sprite registry,
 * where scene builders refer to them by name. Theme::RegisterSprites is the entry point: it brings
 * in the engine's standard sprites if they are absent, adds the generated shapes, then the emoji
 * icons, then the button faces tinted from shapes added earlier, and ends with the business set.
 * The two local painters, for outlines and switches, work pixel by pixel from signed distances,
 * which gives their edges a smooth one-pixel ramp.
 */
#include "game/scene/Theme.hpp"

#include "engine/render/EmojiArt.hpp"
#include "engine/render/GeneratedArt.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/render/StandardSprites.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/text/FontLibrary.hpp"

#include <algorithm>
#include <cmath>

namespace Quelt {

namespace {

// Ties a registry name to the UTF-8 text that EmojiArt draws for it. Both pointers refer to string
// literals, so a table of these owns nothing.
struct Emoji {
    const char* name;
    const char* glyphs;
};

// The loop in Theme::RegisterSprites walks this table, so a new constant in ThemeIcons or
// CasinoIcons needs a row here as well before that loop can make a sprite for it.
constexpr Emoji Icons[] = {
    {ThemeIcons::Settings, "\xE2\x9A\x99\xEF\xB8\x8F"}, // gear
    {ThemeIcons::Trophy, "\xF0\x9F\x8F\x86"},
    {ThemeIcons::Home, "\xF0\x9F\x8F\xA0"},
    {ThemeIcons::Work, "\xF0\x9F\x92\xBC"},
    {ThemeIcons::School, "\xF0\x9F\x8E\x93"},
    {ThemeIcons::Shop, "\xF0\x9F\x9B\x92"},
    {ThemeIcons::Bank, "\xF0\x9F\x8F\xA6"},
    {ThemeIcons::Heart, "\xE2\x9D\xA4\xEF\xB8\x8F"},
    {ThemeIcons::Bolt, "\xE2\x9A\xA1"},
    {ThemeIcons::Food, "\xF0\x9F\x8D\x94"},
    {ThemeIcons::Alert, "\xE2\x9D\x97"},
    {ThemeIcons::Party, "\xF0\x9F\x8E\x89"},
    {ThemeIcons::Faint, "\xF0\x9F\x98\xB5"},
    {ThemeIcons::Video, "\xF0\x9F\x93\xBA"},
    {ThemeIcons::Shield, "\xF0\x9F\x9B\xA1\xEF\xB8\x8F"},
    {ThemeIcons::Person, "\xF0\x9F\xA7\x91"},
    {ThemeIcons::Cash, "\xF0\x9F\x92\xB8"},
    {ThemeIcons::Close, "\xE2\x9C\x96\xEF\xB8\x8F"},
    {ThemeIcons::Vibration, "\xF0\x9F\x93\xB3"},
    {ThemeIcons::Fridge, "\xF0\x9F\xA7\x8A"},
    {ThemeIcons::Books, "\xF0\x9F\x93\x9A"},
    {ThemeIcons::Barbell, "\xF0\x9F\x8F\x8B\xEF\xB8\x8F"},
    {ThemeIcons::Dumbbell, "\xF0\x9F\x92\xAA"},
    {ThemeIcons::Glove, "\xF0\x9F\xA5\x8A"},
    {ThemeIcons::Cottage, "\xF0\x9F\x8F\xA1"},
    {ThemeIcons::Wrench, "\xF0\x9F\x94\xA7"},
    // The casino's suits and pictures.
    {CasinoIcons::Clubs, "\xE2\x99\xA3\xEF\xB8\x8F"},
    {CasinoIcons::Diamonds, "\xE2\x99\xA6\xEF\xB8\x8F"},
    {CasinoIcons::Hearts, "\xE2\x99\xA5\xEF\xB8\x8F"},
    {CasinoIcons::Spades, "\xE2\x99\xA0\xEF\xB8\x8F"},
    {CasinoIcons::SlotMachine, "\xF0\x9F\x8E\xB0"},
    {CasinoIcons::Joker, "\xF0\x9F\x83\x8F"},
    {CasinoIcons::MoneyBag, "\xF0\x9F\x92\xB0"},
    {ThemeIcons::Restart, "\xF0\x9F\x94\x84"}, // debug panel
};

// A nine-sliced rounded outline (a stroke of half the size or more fills it), anti-aliased, white for
// tinting; the margin matches the raised buttons' shadow, so all kinds line up in the same rectangle.
Engine::SpritePtr RoundedOutline(const char* name, int size, float radius, float stroke, int margin,
                                 float alpha = 1.0f) {
    Engine::Image image(size + 2 * margin, size + 2 * margin);
    const float half = static_cast<float>(size) * 0.5f;
    const float centre = half + static_cast<float>(margin);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            // The pixel centre is folded into one quadrant and measured from the centre of the
            // corner arc, so one formula serves all four corners. With size 64, radius 20 and
            // margin 5 the centre is 37: on the middle row, pixel 5 gives 31.5 - 12 = 19.5, hence
            // a distance of -0.5, just inside the edge.
            const float qx = std::fabs(static_cast<float>(x) + 0.5f - centre) - (half - radius);
            const float qy = std::fabs(static_cast<float>(y) + 0.5f - centre) - (half - radius);
            const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
            const float distance = outside + std::min(std::max(qx, qy), 0.0f) - radius;
            // The first factor fades the outer edge, the second the inner edge of the stroke. With
            // a stroke of 4 in the example above, pixels 5 to 8 are fully covered, while 4 and 9
            // get nothing. A stroke of 64 keeps the second factor at 1 everywhere inside, which
            // fills the shape.
            const float coverage =
                std::clamp(0.5f - distance, 0.0f, 1.0f) * std::clamp(distance + stroke + 0.5f, 0.0f, 1.0f);
            if (coverage > 0.0f) {
                image.BlendPixel(x, y, Engine::Color::White(), coverage * alpha);
            }
        }
    }
    // The slices must hold the whole corner: margin, arc and two spare pixels. For radius 20 and
    // margin 5 that is 27 a side, leaving 20 of the 74 pixels in the middle to stretch.
    const int border = static_cast<int>(radius) + 2 + margin;
    return Engine::Sprite::Make(name, std::move(image), {border, border, border, border});
}

// Turns a signed distance in pixels into opacity: 1 at -0.5 or deeper inside, 0.5 on the edge
// itself, 0 from 0.5 outwards.
float Coverage(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

// A switch in one of its states, colours baked in: a pill with a white knob at one end.
Engine::SpritePtr SwitchFace(const char* name, Engine::Color pill, bool on) {
    constexpr int width = 144;
    constexpr int height = 80;
    constexpr float radius = height * 0.5f;
    constexpr float knobRadius = radius - 7.0f;
    Engine::Image image(width, height);
    // The knob's centre shares the centre of the pill's round end, x = 104 when on and 40 when
    // off, so its radius of 33 leaves an even rim of 7 pixels.
    const float knobX = on ? width - radius : radius;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            // Clamping x to the span between the two end centres, 40 to 104, makes the distance
            // that of a capsule: straight along the middle, round at both ends.
            const float cx = std::clamp(px, radius, width - radius);
            const float pillDistance = std::hypot(px - cx, py - radius) - radius;
            image.BlendPixel(x, y, pill, Coverage(pillDistance));
            // The order of blending matters: pill, then shadow, then knob. The shadow is the
            // knob's disc moved down by 2 pixels, so only a thin crescent stays visible below it;
            // its lowest edge, at 75, is still within the 80-pixel pill.
            const float shadow = std::hypot(px - knobX, py - radius - 2.0f) - knobRadius;
            image.BlendPixel(x, y, Engine::Color::Black().WithAlpha(0.18f), Coverage(shadow));
            const float knob = std::hypot(px - knobX, py - radius) - knobRadius;
            image.BlendPixel(x, y, Engine::Color::White(), Coverage(knob));
        }
    }
    return Engine::Sprite::Make(name, std::move(image));
}

} // namespace

void Theme::RegisterSprites() {
    Engine::SpriteRegistry& sprites = Engine::SpriteRegistry::Shared();
    // The panel sprite stands for the whole set: once it is registered, a further call does
    // nothing. A sprite added to this method therefore needs no check of its own.
    if (sprites.Contains(Panel)) {
        return;
    }
    Engine::FontLibrary& fonts = Engine::FontLibrary::Shared();
    // The standard set may have been registered elsewhere already; its "Money" sprite serves as
    // the sign of that.
    if (!sprites.Contains("Money")) {
        Engine::StandardSprites::Register(sprites, fonts);
    }
    sprites.Add(Engine::GeneratedArt::Gradient(Background, 8, 128, BackgroundTop, BackgroundBottom));
    Engine::GeneratedArt::PanelStyle panel;
    panel.radius = 28;
    panel.shadowSoftness = 12;
    panel.shadowOffset = 5;
    panel.shadowAlpha = 0.22f;
    sprites.Add(Engine::GeneratedArt::Panel(Panel, panel));
    sprites.Add(Engine::GeneratedArt::Button(Button, 20));
    sprites.Add(Engine::GeneratedArt::Bar(Bar, 20));
    sprites.Add(Engine::GeneratedArt::Bar(Pill, 44));
    sprites.Add(Engine::GeneratedArt::Circle(Circle, 96));
    sprites.Add(Engine::GeneratedArt::Ring(Ring, 96, 9));
    sprites.Add(Engine::GeneratedArt::Badge(Badge, 36));
    sprites.Add(Engine::GeneratedArt::RoundedRect(Plain, 18));
    sprites.Add(RoundedOutline(ButtonOutline, 64, 20.0f, 4.0f, 5));
    // Same size, radius and margin as the outline above, so swapping one for the other does not
    // shift a button's edge; only the stroke differs.
    sprites.Add(RoundedOutline(ButtonFlat, 64, 20.0f, 64.0f, 5));
    sprites.Add(SwitchFace(SwitchOn, Primary, true));
    sprites.Add(SwitchFace(SwitchOff, Track, false));
    for (const Emoji& icon : Icons) {
        // An icon for which no sprite comes back is skipped, and its name stays out of the
        // registry while the rest carry on.
        if (auto sprite = Engine::EmojiArt::Make(fonts, icon.name, icon.glyphs)) {
            sprites.Add(sprite);
        }
    }
    // Education and study screens: the row button's faces, tinted copies of the shared shapes.
    const auto tinted = [&sprites](const char* name, const char* shape, Engine::Color color) {
        const Engine::SpritePtr source = sprites.Find(shape);
        Engine::Image image = source->Pixels();
        image.Tint(color);
        sprites.Add(Engine::Sprite::Make(name, std::move(image), source->Borders()));
    };
    tinted(EducationApplyButton, Button, Primary);
    tinted(EducationContinueButton, Button, Secondary);
    tinted(EducationCompletedButton, ButtonFlat, Accent);
    ThemeBusinessStats::RegisterSprites();
}

// Has no guard of its own and relies on the one in Theme::RegisterSprites, which calls it last.
void ThemeBusinessStats::RegisterSprites() {
    constexpr Emoji icons[] = {
        {Store, "\xF0\x9F\x8F\xAA"},
        {Pin, "\xF0\x9F\x93\x8D"},
        {Rocket, "\xF0\x9F\x9A\x80"},
        {Worker, "\xF0\x9F\xA7\x91\xE2\x80\x8D\xF0\x9F\x92\xBC"}, // office worker
        {Tap, "\xF0\x9F\x91\x86"},
        {Chart, "\xF0\x9F\x93\x88"},
        {Clock, "\xE2\x8F\xB1\xEF\xB8\x8F"},
        {Back, "\xE2\xAC\x85\xEF\xB8\x8F"},
        {Star, "\xE2\xAD\x90"},
    };
    Engine::SpriteRegistry& sprites = Engine::SpriteRegistry::Shared();
    // The geometry of Theme::ButtonFlat at 0.6 opacity: the fading is baked into the pixels and
    // stays under whatever tint is applied.
    sprites.Add(RoundedOutline(DisabledButton, 64, 20.0f, 64.0f, 5, 0.6f));
    for (const Emoji& icon : icons) {
        if (auto sprite = Engine::EmojiArt::Make(Engine::FontLibrary::Shared(), icon.name, icon.glyphs)) {
            sprites.Add(sprite);
        }
    }
}

} // namespace Quelt
