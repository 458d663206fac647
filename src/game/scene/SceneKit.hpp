#pragma once

#include "engine/math/Color.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/text/TextSettings.hpp"
#include "game/scene/Theme.hpp"

#include <string>
#include <string_view>

namespace Engine {
class Button;
class InterfaceImage;
class InterfaceRect;
class RichTextLabel;
class Scene;
class SceneObject;
} // namespace Engine

namespace Quelt::UI::Animations {
class EntryAnimation;
}

namespace Quelt {

class CheckOutIcon;

// The small vocabulary the scene builders place the interface with. Positions are top-down from
// the parent's top-left corner, in canvas units.
class SceneKit {
public:
    explicit SceneKit(Engine::Scene& scene) : scene(scene) {}

    Engine::Scene& GetScene() const { return scene; }

    // A rectangle placed by its top-left corner.
    Engine::InterfaceRect& Box(std::string_view name, Engine::SceneObject& parent, float x, float y, float width,
                               float height) const;
    // A rectangle pinned to a point of the parent (anchor = pivot), offset from it (y up).
    Engine::InterfaceRect& Pinned(std::string_view name, Engine::SceneObject& parent, Engine::Vector2 anchor,
                                  Engine::Vector2 offset, Engine::Vector2 size) const;
    // A rectangle placed by its centre (top-down), pivot in the middle so it scales in place.
    Engine::InterfaceRect& Centered(std::string_view name, Engine::SceneObject& parent, float centerX, float centerY,
                                    float width, float height) const;
    // A rectangle stretched over the parent, inset on every side.
    Engine::InterfaceRect& Fill(std::string_view name, Engine::SceneObject& parent, float inset = 0.0f) const;

    // A registered sprite; sliced when it has borders, aspect-kept otherwise.
    Engine::InterfaceImage& Image(Engine::SceneObject& object, const char* sprite,
                                  Engine::Color color = Engine::Color::White(), bool raycast = false) const;
    Engine::RichTextLabel& Label(Engine::SceneObject& object, std::string_view text, float size, Engine::Color color,
                                 bool bold = false,
                                 Engine::HorizontalAlignment alignment = Engine::HorizontalAlignment::Left) const;
    // A label in a rectangle of its own placed by its top-left corner.
    Engine::RichTextLabel& Text(std::string_view name, Engine::SceneObject& parent, float x, float y, float width,
                                float height, std::string_view text, float size, Engine::Color color, bool bold = false,
                                Engine::HorizontalAlignment alignment = Engine::HorizontalAlignment::Left) const;
    // A white panel with a soft shadow.
    Engine::InterfaceImage& Panel(Engine::SceneObject& object, Engine::Color color = Engine::Color::White()) const;
    // An emoji icon filling a square rectangle.
    Engine::InterfaceImage& Icon(std::string_view name, Engine::SceneObject& parent, float x, float y, float size,
                                 const char* sprite) const;
    // A raised, coloured button with a centred caption (the caption is the child "Caption").
    Engine::Button& CaptionButton(std::string_view name, Engine::SceneObject& parent, float x, float y, float width,
                                  float height, Engine::Color color, std::string_view caption,
                                  float captionSize = Theme::Heading, const char* sprite = Theme::Button) const;
    // Makes the object a button pressed through its face image, with the regular haptic.
    Engine::Button& FaceButton(Engine::SceneObject& object, Engine::InterfaceImage& face) const;
    // Gives a button the regular haptic.
    Engine::Button& Haptic(Engine::Button& button) const;
    // A tinted pill with a centred bold value (a cost, a gain, a level); the value's label ("Text").
    Engine::RichTextLabel& Chip(std::string_view name, Engine::SceneObject& parent, float x, float y, float width,
                                float height, Engine::Color tint, float textSize, std::string_view text = {}) const;
    // A tinted disc ("IconBack") behind an icon ("Icon", inset from the disc); the icon's image.
    Engine::InterfaceImage& IconBadge(Engine::SceneObject& parent, float x, float y, float size, float inset,
                                      Engine::Color tint, const char* icon) const;
    // A list row of the given height on a panel; the list's vertical layout stacks it by its layout element.
    Engine::SceneObject& ListRow(std::string_view name, Engine::SceneObject& content, float height,
                                 float width = 500.0f) const;
    // The red dot that tells something new waits behind its parent, centred on the given point.
    CheckOutIcon& CheckOutDot(Engine::SceneObject& parent, float centerX, float centerY, float size) const;
    // A round button showing an icon.
    Engine::Button& IconButton(std::string_view name, Engine::SceneObject& parent, float x, float y, float size,
                               const char* icon, Engine::Color color = Engine::Color::White()) const;
    // The round close button in the top-right corner of a card or popup panel of the given width.
    Engine::Button& CloseButton(Engine::SceneObject& card, float cardWidth) const;
    // A popup's panel entrance: scales up a little and fades in, on the real clock.
    UI::Animations::EntryAnimation& PanelEntrance(Engine::SceneObject& owner, Engine::InterfaceRect& panel) const;
    // A fade in and out of the whole object (backgrounds, the loading screen).
    UI::Animations::EntryAnimation& FadeEntrance(Engine::SceneObject& owner) const;

private:
    Engine::Scene& scene;
};

} // namespace Quelt
