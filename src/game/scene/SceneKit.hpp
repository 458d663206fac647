#pragma once

#include "engine/math/Color.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/text/TextSettings.hpp"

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
    // A white panel with a soft shadow.
    Engine::InterfaceImage& Panel(Engine::SceneObject& object, Engine::Color color = Engine::Color::White()) const;
    // An emoji icon filling a square rectangle.
    Engine::InterfaceImage& Icon(std::string_view name, Engine::SceneObject& parent, float x, float y, float size,
                                 const char* sprite) const;
    // A raised, coloured button with a centred caption (the caption is the child "Caption").
    Engine::Button& CaptionButton(std::string_view name, Engine::SceneObject& parent, float x, float y, float width,
                                  float height, Engine::Color color, std::string_view caption) const;
    // A round button showing an icon.
    Engine::Button& IconButton(std::string_view name, Engine::SceneObject& parent, float x, float y, float size,
                               const char* icon, Engine::Color color = Engine::Color::White()) const;
    // A popup's panel entrance: scales up a little and fades in, on the real clock.
    UI::Animations::EntryAnimation& PanelEntrance(Engine::SceneObject& owner, Engine::InterfaceRect& panel) const;
    // A fade in and out of the whole object (backgrounds, the loading screen).
    UI::Animations::EntryAnimation& FadeEntrance(Engine::SceneObject& owner) const;

private:
    Engine::Scene& scene;
};

} // namespace Quelt
