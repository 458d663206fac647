/*
 * Builds interface objects in the scene from a few layered helpers. Box, Pinned and Fill each
 * create an object with its rectangle, and Centered reworks a Box; Image and Label then add the
 * graphics to an existing object. The buttons, chips, badges and rows combine these, so a change
 * to a basic helper reaches them all. The kit keeps no state beyond the scene reference, and each
 * call adds new objects or components instead of looking for earlier ones.
 */
#include "game/scene/SceneKit.hpp"

#include "engine/render/SpriteRegistry.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/scene/Theme.hpp"
#include "game/ui/CheckOutIcon.hpp"
#include "game/ui/RegularButtonHaptic.hpp"
#include "utility/animations/EntryAnimation.hpp"

namespace Quelt {

Engine::InterfaceRect& SceneKit::Box(std::string_view name, Engine::SceneObject& parent, float x, float y, float width,
                                     float height) const {
    auto& rect = scene.CreateObject(std::string(name), &parent).AddComponent<Engine::InterfaceRect>();
    Engine::RectGeometry geometry;
    // Anchor and pivot both sit at the parent's top-left corner, where y points up, so the
    // top-down y is negated: (60, 38) becomes (60, -38).
    geometry.anchorMin = geometry.anchorMax = {0.0f, 1.0f};
    geometry.pivot = {0.0f, 1.0f};
    geometry.anchoredPosition = {x, -y};
    geometry.sizeDelta = {width, height};
    rect.SetGeometry(geometry);
    return rect;
}

Engine::InterfaceRect& SceneKit::Centered(std::string_view name, Engine::SceneObject& parent, float centerX,
                                          float centerY, float width, float height) const {
    auto& rect = Box(name, parent, 0.0f, 0.0f, width, height);
    // The zero position given to Box is only a placeholder. Once the pivot is in the middle, the
    // position names the centre: a 100 wide rectangle at centerX 270 spans 220 to 320.
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({centerX, -centerY});
    return rect;
}

Engine::InterfaceRect& SceneKit::Pinned(std::string_view name, Engine::SceneObject& parent, Engine::Vector2 anchor,
                                        Engine::Vector2 offset, Engine::Vector2 size) const {
    auto& rect = scene.CreateObject(std::string(name), &parent).AddComponent<Engine::InterfaceRect>();
    Engine::RectGeometry geometry;
    // With the pivot equal to the anchor, a zero offset keeps the rectangle flush with that corner
    // or edge. The offset isn't negated here, unlike the y of Box.
    geometry.anchorMin = geometry.anchorMax = geometry.pivot = anchor;
    geometry.anchoredPosition = offset;
    geometry.sizeDelta = size;
    rect.SetGeometry(geometry);
    return rect;
}

Engine::InterfaceRect& SceneKit::Fill(std::string_view name, Engine::SceneObject& parent, float inset) const {
    auto& rect = scene.CreateObject(std::string(name), &parent).AddComponent<Engine::InterfaceRect>();
    Engine::RectGeometry geometry;
    geometry.anchorMin = {0.0f, 0.0f};
    geometry.anchorMax = {1.0f, 1.0f};
    // With stretched anchors the size delta is added to the parent's size, so an inset of 10 in a
    // 100 wide parent leaves 80. Pivot and position stay at the RectGeometry defaults.
    geometry.sizeDelta = {-2.0f * inset, -2.0f * inset};
    rect.SetGeometry(geometry);
    return rect;
}

Engine::InterfaceImage& SceneKit::Image(Engine::SceneObject& object, const char* sprite, Engine::Color color,
                                        bool raycast) const {
    auto& image = object.AddComponent<Engine::InterfaceImage>();
    image.SetSprite(Engine::SpriteRegistry::Shared().Find(sprite));
    image.SetColor(color);
    image.SetRaycastTarget(raycast);
    // A sprite that isn't found takes the other branch instead of being dereferenced. The choice
    // is made once, from the sprite given here; a caller that needs another image type sets it
    // afterwards.
    if (image.GetSprite() && image.GetSprite()->Borders().Any()) {
        image.SetType(Engine::ImageType::Sliced);
    } else {
        image.SetPreserveAspect(true);
    }
    return image;
}

Engine::RichTextLabel& SceneKit::Label(Engine::SceneObject& object, std::string_view text, float size,
                                       Engine::Color color, bool bold, Engine::HorizontalAlignment alignment) const {
    auto& label = object.AddComponent<Engine::RichTextLabel>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetBold(bold);
    label.SetAlignment(alignment, Engine::VerticalAlignment::Middle);
    // Text never takes the touch, so a caption doesn't block the button face beneath it.
    label.SetRaycastTarget(false);
    return label;
}

Engine::RichTextLabel& SceneKit::Text(std::string_view name, Engine::SceneObject& parent, float x, float y, float width,
                                      float height, std::string_view text, float size, Engine::Color color, bool bold,
                                      Engine::HorizontalAlignment alignment) const {
    return Label(Box(name, parent, x, y, width, height).GetSceneObject(), text, size, color, bold, alignment);
}

Engine::InterfaceImage& SceneKit::Panel(Engine::SceneObject& object, Engine::Color color) const {
    // Takes raycasts, so a touch on the panel stops there instead of reaching graphics behind it.
    auto& image = Image(object, Theme::Panel, color, true);
    image.SetBorderScale(Theme::PanelBorderScale);
    return image;
}

Engine::InterfaceImage& SceneKit::Icon(std::string_view name, Engine::SceneObject& parent, float x, float y, float size,
                                       const char* sprite) const {
    return Image(Box(name, parent, x, y, size, size).GetSceneObject(), sprite);
}

// Adds no haptic, unlike FaceButton; a caller that wants it passes the result to Haptic.
Engine::Button& SceneKit::CaptionButton(std::string_view name, Engine::SceneObject& parent, float x, float y,
                                        float width, float height, Engine::Color color, std::string_view caption,
                                        float captionSize, const char* sprite) const {
    Engine::SceneObject& object = Box(name, parent, x, y, width, height).GetSceneObject();
    auto& face = Image(object, sprite, color, true);
    auto& button = object.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&face);
    auto& text = Fill("Caption", object);
    // Raises only the bottom edge: on a 60 high button the caption gets 55, and its middle moves
    // up by 2.5.
    text.SetOffsetMin({0.0f, 5.0f}); // centred on the face, above the lip
    Label(text.GetSceneObject(), caption, captionSize, Theme::OnAccent, true, Engine::HorizontalAlignment::Center);
    return button;
}

// The face should be an image with raycasts on, as the button is pressed through it. The haptic is
// already included.
Engine::Button& SceneKit::FaceButton(Engine::SceneObject& object, Engine::InterfaceImage& face) const {
    auto& button = object.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&face);
    return Haptic(button);
}

Engine::Button& SceneKit::Haptic(Engine::Button& button) const {
    // Added without checking for an existing one, so a button from FaceButton or CloseButton
    // shouldn't be passed here again.
    button.GetSceneObject().AddComponent<RegularButtonHaptic>();
    return button;
}

// Returns the label rather than the pill, so the caller can change the value later; the text may
// start empty.
Engine::RichTextLabel& SceneKit::Chip(std::string_view name, Engine::SceneObject& parent, float x, float y, float width,
                                      float height, Engine::Color tint, float textSize, std::string_view text) const {
    Engine::SceneObject& chip = Box(name, parent, x, y, width, height).GetSceneObject();
    Image(chip, Theme::Pill, tint);
    return Label(Fill("Text", chip).GetSceneObject(), text, textSize, Theme::Ink, true,
                 Engine::HorizontalAlignment::Center);
}

Engine::InterfaceImage& SceneKit::IconBadge(Engine::SceneObject& parent, float x, float y, float size, float inset,
                                            Engine::Color tint, const char* icon) const {
    Engine::SceneObject& badge = Box("IconBack", parent, x, y, size, size).GetSceneObject();
    Image(badge, Theme::Circle, tint);
    // The inset comes off both sides: a 60 disc with an inset of 12 shows a 36 icon. The disc
    // itself isn't returned.
    return Image(Fill("Icon", badge, inset).GetSceneObject(), icon);
}

Engine::SceneObject& SceneKit::ListRow(std::string_view name, Engine::SceneObject& content, float height,
                                       float width) const {
    // The position is a placeholder, since the list's layout group places the row.
    Engine::SceneObject& row = Box(name, content, 0, 0, width, height).GetSceneObject();
    auto& element = row.AddComponent<Engine::LayoutElement>();
    // Minimum and preferred height are equal, so the layout has no smaller size to squeeze the row
    // to when space is short.
    element.SetMinHeight(height);
    element.SetPreferredHeight(height);
    Panel(row);
    return row;
}

// The dot's image leaves raycasts off, so it doesn't take touches meant for the parent it
// overlaps.
CheckOutIcon& SceneKit::CheckOutDot(Engine::SceneObject& parent, float centerX, float centerY, float size) const {
    Engine::SceneObject& dot = Centered("CheckOut", parent, centerX, centerY, size, size).GetSceneObject();
    Image(dot, Theme::Badge, Theme::Danger);
    return dot.AddComponent<CheckOutIcon>();
}

Engine::Button& SceneKit::IconButton(std::string_view name, Engine::SceneObject& parent, float x, float y, float size,
                                     const char* icon, Engine::Color color) const {
    Engine::SceneObject& object = Box(name, parent, x, y, size, size).GetSceneObject();
    auto& face = Image(object, Theme::Circle, color, true);
    auto& button = object.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&face);
    // The icon's margin scales with the button: size 50 gives an inset of 11 and a 28 icon. No
    // haptic is added here.
    Image(Fill("Icon", object, size * 0.22f).GetSceneObject(), icon);
    return button;
}

Engine::Button& SceneKit::CloseButton(Engine::SceneObject& card, float cardWidth) const {
    // The 64 is the button's 50 plus a right margin of 14, matching the top margin: on a 500 wide
    // card it spans 436 to 486.
    return Haptic(IconButton("Close", card, cardWidth - 64, 14, 50, ThemeIcons::Close, Theme::SurfaceSunken));
}

UI::Animations::EntryAnimation& SceneKit::PanelEntrance(Engine::SceneObject& owner,
                                                        Engine::InterfaceRect& panel) const {
    auto& animation = owner.AddComponent<UI::Animations::EntryAnimation>();
    // The animation lives on the owner but moves the panel, so the panel needs a middle pivot, as
    // Centered gives, to scale in place.
    animation.target = Engine::Ref<Engine::InterfaceRect>(panel);
    animation.duration = 0.3f;
    animation.ease = Engine::Ease::OutCubic;
    animation.useFadingAnimation = true;
    animation.useScalingAnimation = true;
    // A 400 wide panel is 340 wide when hidden.
    animation.hiddenScaleMultiplier = 0.85f;
    return animation;
}

// Sets no target and leaves scaling at the component's default, unlike PanelEntrance.
UI::Animations::EntryAnimation& SceneKit::FadeEntrance(Engine::SceneObject& owner) const {
    auto& animation = owner.AddComponent<UI::Animations::EntryAnimation>();
    animation.duration = 0.25f;
    animation.useFadingAnimation = true;
    return animation;
}

} // namespace Quelt
