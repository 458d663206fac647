#pragma once

#include "engine/math/Color.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/render/Sprite.hpp"

#include <string>
#include <string_view>

namespace Engine {
class InterfaceRect;
class RichTextLabel;
class Scene;
class SceneObject;
} // namespace Engine

namespace UiTest {

// Every widget of the interface on one reference canvas, as a player would see them: a top bar with
// counters, a scrolling task list (layout group, size fitter, mask, bars, buttons), toggles, a slider, a
// rich-text link, a row of buttons in a layout group with a disabled one, a radial timer and a faded card.
class GalleryScene {
public:
    // Registers the gallery's sprites in the shared registry and builds the scene under a new canvas.
    static void Build(Engine::Scene& scene);

private:
    explicit GalleryScene(Engine::Scene& scene);
    void BuildTopBar();
    void BuildTaskList();
    void BuildControls();
    void BuildButtons();

    // A rectangle placed by its top-left corner, in top-down units of its parent.
    Engine::InterfaceRect& Box(std::string_view name, Engine::SceneObject& parent, float x, float y, float w, float h);
    static void Place(Engine::InterfaceRect& rect, float x, float y, float w, float h);
    Engine::InterfaceRect& Fill(std::string_view name, Engine::SceneObject& parent, float inset = 0);
    void Picture(Engine::SceneObject& object, const std::string& sprite, Engine::Color color = Engine::Color::White());
    Engine::RichTextLabel& Text(Engine::SceneObject& object, std::string_view text, float size, Engine::Color color,
                                bool bold = false);
    Engine::SceneObject& ButtonWithCaption(std::string_view name, Engine::SceneObject& parent, Engine::Color color,
                                           std::string_view caption);

    Engine::Scene& scene;
    Engine::SceneObject* canvas = nullptr;
};

} // namespace UiTest
