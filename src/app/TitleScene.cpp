/*
 * Builds the title scene in code: sprites are registered first, because Picture looks them up by
 * name, then a root canvas gets a background, a panel of sample amounts and a savings card. The
 * small helpers each create a child object or add one component to it, and return a reference so
 * that calls can be nested. Build passes the application down only so that the savings counter can
 * reach its preference store.
 */
#include "TitleScene.hpp"

#include "SavingsCounter.hpp"
#include "engine/app/Application.hpp"
#include "engine/render/GeneratedArt.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/render/StandardSprites.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/text/FontLibrary.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/money/BigRational.hpp"
#include "game/money/MoneyString.hpp"

#include <string>
#include <string_view>

namespace Quelt {

using namespace Engine;

namespace {

const Color Ink = Color::FromBytes(58, 50, 74);
const Color Soft = Color::FromBytes(132, 120, 146);
const Color Green = Color::FromBytes(86, 186, 110);
const Color RowTint = Color::FromBytes(250, 246, 241);

// The registry is shared and a scene reload runs Build again, so each registration is skipped when
// its sprite name is already there.
void RegisterSprites() {
    SpriteRegistry& sprites = SpriteRegistry::Shared();
    if (!sprites.Contains("Panel")) {
        StandardSprites::Register(sprites, FontLibrary::Shared());
    }
    if (!sprites.Contains("TitleBackground")) {
        sprites.Add(GeneratedArt::Gradient("TitleBackground", 8, 96, Color::FromBytes(255, 222, 184),
                                           Color::FromBytes(206, 232, 255)));
    }
}

// A rectangle placed by its top-left corner, in top-down units of its parent.
InterfaceRect& Box(Scene& scene, std::string_view name, SceneObject& parent, float x, float y, float w, float h) {
    auto& rect = scene.CreateObject(std::string(name), &parent).AddComponent<InterfaceRect>();
    RectGeometry geometry;
    // Anchor and pivot both sit at the parent's top-left corner, where y grows upwards, so the
    // top-down y is negated: the savings card at (30, 650) gets the anchored position (30, -650).
    geometry.anchorMin = geometry.anchorMax = {0, 1};
    geometry.pivot = {0, 1};
    geometry.anchoredPosition = {x, -y};
    geometry.sizeDelta = {w, h};
    rect.SetGeometry(geometry);
    return rect;
}

// Stretches the child over its whole parent: the anchors lie on opposite corners, and a zero size
// delta adds nothing to the span between them.
InterfaceRect& Fill(Scene& scene, std::string_view name, SceneObject& parent) {
    auto& rect = scene.CreateObject(std::string(name), &parent).AddComponent<InterfaceRect>();
    RectGeometry geometry;
    geometry.anchorMin = {0, 0};
    geometry.anchorMax = {1, 1};
    geometry.sizeDelta = {0, 0};
    rect.SetGeometry(geometry);
    return rect;
}

InterfaceImage& Picture(InterfaceRect& rect, std::string_view sprite, Color color = Color::White()) {
    auto& image = rect.GetSceneObject().AddComponent<InterfaceImage>();
    image.SetSprite(SpriteRegistry::Shared().Find(sprite));
    image.SetColor(color);
    // Slicing keeps a bordered sprite's corners in shape when the rectangle is larger than the
    // art. The null check covers a name that the registry does not find.
    if (image.GetSprite() && image.GetSprite()->Borders().Any()) {
        image.SetType(ImageType::Sliced);
    }
    return image;
}

RichTextLabel& Text(InterfaceRect& rect, std::string_view text, float size, Color color, bool bold = false,
                    HorizontalAlignment alignment = HorizontalAlignment::Left) {
    auto& label = rect.GetSceneObject().AddComponent<RichTextLabel>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetBold(bold);
    label.SetAlignment(alignment, VerticalAlignment::Middle);
    // Labels stay out of pointer hits, so a tap on the "Double it" caption reaches the button
    // underneath.
    label.SetRaycastTarget(false);
    return label;
}

void BuildSamples(Scene& scene, SceneObject& panel) {
    // The amounts are strings because the last one, about 9.9e19, is larger than a 64-bit integer
    // can hold.
    const char* samples[] = {"0", "7.5", "999", "1500", "2750000", "123456789012", "98765432109876543210"};
    float y = 150.0f;
    int index = 0;
    for (const char* sample : samples) {
        const BigRational amount(sample);
        auto& row = Box(scene, "Sample" + std::to_string(index++), panel, 24, y, 432, 44);
        Picture(row, "RoundedRect", RowTint);
        Text(Box(scene, "Amount", row.GetSceneObject(), 16, 0, 300, 44), amount.ToString(), 17, Soft);
        Text(Box(scene, "Money", row.GetSceneObject(), 276, 0, 140, 44), GetMoneyString(amount), 21, Ink, true,
             HorizontalAlignment::Right);
        // Rows are 44 high with a gap of 8. The seventh starts at 150 + 6 * 52 = 462 and ends at
        // 506, inside the panel's height of 560; more rows need that sum checked again.
        y += 52.0f;
    }
}

void BuildSavings(Scene& scene, SceneObject& canvas, Application& application) {
    auto& card = Box(scene, "Savings", canvas, 30, 650, 480, 220);
    Picture(card, "Panel");
    Text(Box(scene, "Caption", card.GetSceneObject(), 28, 22, 424, 36), "Savings", 24, Ink, true);
    // The label starts empty because SavingsCounter::Show writes its text.
    auto& amount = Text(Box(scene, "Amount", card.GetSceneObject(), 28, 62, 424, 52), "", 34, Ink, true);

    auto& button = Box(scene, "Double", card.GetSceneObject(), 130, 128, 220, 64);
    Picture(button, "Button", Green);
    auto& doubleButton = button.GetSceneObject().AddComponent<Button>();
    auto& caption = Fill(scene, "Caption", button.GetSceneObject());
    caption.SetOffsetMin({0, 5}); // centred on the face, above the button's lip
    Text(caption, "Double it", 22, Color::White(), true, HorizontalAlignment::Center);

    auto& counter = card.GetSceneObject().AddComponent<SavingsCounter>();
    // OnCreate uses these three fields, so they have to be set by the time it runs. The store
    // belongs to the application, which releases it after the runtime and its scene, so the
    // counter can still save during the quit notification.
    counter.amountLabel = &amount;
    counter.doubleButton = &doubleButton;
    counter.preferences = &application.GetPreferences();
}

} // namespace

void TitleScene::Build(Scene& scene, Application& application) {
    RegisterSprites();
    SceneObject& canvas = scene.CreateObject("Title");
    canvas.AddComponent<Canvas>();
    // The background covers the whole canvas but has no action of its own, so it takes no pointer
    // hits.
    Picture(Fill(scene, "Background", canvas), "TitleBackground").SetRaycastTarget(false);

    auto& panel = Box(scene, "Panel", canvas, 30, 56, 480, 560);
    Picture(panel, "Panel");
    Text(Box(scene, "Name", panel.GetSceneObject(), 0, 28, 480, 64), "Brindlewood", 50, Ink, true,
         HorizontalAlignment::Center);
    Text(Box(scene, "Subtitle", panel.GetSceneObject(), 0, 96, 480, 32), "Money text of a few sample amounts", 18, Soft,
         false, HorizontalAlignment::Center);
    BuildSamples(scene, panel.GetSceneObject());
    BuildSavings(scene, canvas, application);
}

} // namespace Quelt
