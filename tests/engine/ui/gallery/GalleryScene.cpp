/*
 * Builds a fixed showcase screen that puts the interface components together in one scene: panels,
 * counters, a scrolling task list, switches, a slider, buttons, a radial timer and a faded card.
 * Sprites are registered first, then a canvas with a background is made, and four builders add
 * their sections to that canvas. They share a few helpers that create an object, place it from the
 * parent's top-left corner, and give it a picture or text. Sections are laid out by hand in canvas
 * units, so changing one's height means moving those below it.
 */
#include "GalleryScene.hpp"

#include "engine/render/EmojiArt.hpp"
#include "engine/render/GeneratedArt.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/text/FontLibrary.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LinearLayoutGroup.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "engine/ui/ScrollView.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"

namespace UiTest {

using namespace Engine;

namespace {

// Palette shared by the sections. Ink and Soft colour main and secondary text, and Track tints the
// empty part of bars, switches and the ring, under a stronger colour.
const Color Ink = Color::FromBytes(58, 50, 74);
const Color Soft = Color::FromBytes(132, 120, 146);
const Color Green = Color::FromBytes(86, 186, 110);
const Color Blue = Color::FromBytes(80, 144, 226);
const Color Orange = Color::FromBytes(247, 160, 62);
const Color Track = Color::FromBytes(236, 228, 220);

// Must run before any sprite is looked up by name. The registry is shared, so a second gallery
// finds the sprites of the first.
void RegisterSprites() {
    SpriteRegistry& sprites = SpriteRegistry::Shared();
    // This one name stands for the whole set: when it is present, nothing below is added.
    if (sprites.Contains("GalleryPanel")) {
        return;
    }
    FontLibrary& fonts = FontLibrary::Shared();
    sprites.Add(GeneratedArt::Gradient("GalleryBackground", 8, 96, Color::FromBytes(255, 226, 190),
                                       Color::FromBytes(255, 244, 232)));
    sprites.Add(GeneratedArt::Panel("GalleryPanel"));
    sprites.Add(GeneratedArt::Button("GalleryButton", 18));
    sprites.Add(GeneratedArt::Bar("GalleryBar", 16));
    sprites.Add(GeneratedArt::Bar("GalleryPill", 40));
    sprites.Add(GeneratedArt::Bar("GallerySwitch", 34));
    sprites.Add(GeneratedArt::RoundedRect("GalleryRow", 16));
    sprites.Add(GeneratedArt::Circle("GalleryCircle", 64));
    sprites.Add(GeneratedArt::Badge("GalleryBadge", 36));
    sprites.Add(GeneratedArt::Ring("GalleryRing", 72, 9));
    // These names are used both as picture names and inside the sprite tags of the texts, so
    // renaming one means changing both.
    sprites.Add(EmojiArt::Make(fonts, "Money", "\xF0\x9F\x92\xB0"));
    sprites.Add(EmojiArt::Make(fonts, "Energy", "\xE2\x9A\xA1"));
    sprites.Add(EmojiArt::Make(fonts, "Hunger", "\xF0\x9F\x8D\x94"));
    sprites.Add(EmojiArt::Make(fonts, "Education", "\xF0\x9F\x8E\x93"));
    sprites.Add(EmojiArt::Make(fonts, "LifeCrystal", "\xF0\x9F\x92\x8E"));
    sprites.Add(EmojiArt::Make(fonts, "Avatar", "\xF0\x9F\x98\x8A"));
    sprites.Add(EmojiArt::Make(fonts, "Work", "\xF0\x9F\x92\xBC"));
    sprites.Add(EmojiArt::Make(fonts, "Book", "\xF0\x9F\x93\x9A"));
    sprites.Add(EmojiArt::Make(fonts, "Gym", "\xF0\x9F\x8F\x8B"));
    sprites.Add(EmojiArt::Make(fonts, "Home", "\xF0\x9F\x8F\xA0"));
}

SpritePtr SpriteNamed(const std::string& name) {
    return SpriteRegistry::Shared().Find(name);
}

} // namespace

GalleryScene::GalleryScene(Scene& owner) : scene(owner) {}

// The gallery object is only a builder on the stack. It is gone when this returns, while the
// objects it created stay in the scene.
void GalleryScene::Build(Scene& scene) {
    RegisterSprites();
    GalleryScene gallery(scene);
    gallery.canvas = &scene.CreateObject("Gallery");
    gallery.canvas->AddComponent<Canvas>();
    // Made ahead of the sections that lie over it.
    auto& background = gallery.Fill("Background", *gallery.canvas);
    auto& image = background.GetSceneObject().AddComponent<InterfaceImage>();
    image.SetSprite(SpriteNamed("GalleryBackground"));
    gallery.BuildTopBar();
    gallery.BuildTaskList();
    gallery.BuildControls();
    gallery.BuildButtons();
}

InterfaceRect& GalleryScene::Box(std::string_view name, SceneObject& parent, float x, float y, float w, float h) {
    SceneObject& object = scene.CreateObject(std::string(name), &parent);
    auto& rect = object.AddComponent<InterfaceRect>();
    Place(rect, x, y, w, h);
    return rect;
}

// Takes y downwards from the parent's top, as in a drawing, and negates it because the interface's
// y runs up. The top bar's (14, 14, 512, 76) becomes position (14, -14) and size (512, 76). The
// whole geometry is replaced, so anchors or a pivot set earlier are lost; callers that want others
// set them afterwards.
void GalleryScene::Place(InterfaceRect& rect, float x, float y, float w, float h) {
    RectGeometry geometry;
    geometry.anchorMin = geometry.anchorMax = {0, 1};
    geometry.pivot = {0, 1};
    geometry.anchoredPosition = {x, -y};
    geometry.sizeDelta = {w, h};
    rect.SetGeometry(geometry);
}

// Stretches a new child over its parent and follows the parent's size from then on.
InterfaceRect& GalleryScene::Fill(std::string_view name, SceneObject& parent, float inset) {
    SceneObject& object = scene.CreateObject(std::string(name), &parent);
    auto& rect = object.AddComponent<InterfaceRect>();
    RectGeometry geometry;
    geometry.anchorMin = {0, 0};
    geometry.anchorMax = {1, 1};
    // The inset comes off both sides, hence the factor of two: an inset of 9 in the 56 wide avatar
    // leaves 38. The position stays zero, which keeps the child centred.
    geometry.sizeDelta = {-2 * inset, -2 * inset};
    rect.SetGeometry(geometry);
    return rect;
}

void GalleryScene::Picture(SceneObject& object, const std::string& sprite, Color color) {
    auto& image = object.AddComponent<InterfaceImage>();
    image.SetSprite(SpriteNamed(sprite));
    image.SetColor(color);
    // The sprite is tested before its borders are read. One with borders is sliced so that its
    // corners survive stretching; one without, such as an emoji, keeps its proportions inside the
    // box.
    if (image.GetSprite() && image.GetSprite()->Borders().Any()) {
        image.SetType(ImageType::Sliced);
        image.SetBorderScale(sprite == "GalleryPanel" ? 0.75f : 1.0f);
    } else {
        image.SetPreserveAspect(true);
    }
}

// Starts out left-aligned and centred vertically; callers wanting otherwise change it through the
// returned label.
RichTextLabel& GalleryScene::Text(SceneObject& object, std::string_view text, float size, Color color, bool bold) {
    auto& label = object.AddComponent<RichTextLabel>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetBold(bold);
    label.SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
    // Keeps the text from catching the pointer, so a press on a caption reaches the button beneath
    // it.
    label.SetRaycastTarget(false);
    return label;
}

// The button's own rectangle is left at its defaults, so the caller has to place it or put it
// under a layout group.
SceneObject& GalleryScene::ButtonWithCaption(std::string_view name, SceneObject& parent, Color color,
                                             std::string_view caption) {
    SceneObject& object = scene.CreateObject(std::string(name), &parent);
    object.AddComponent<InterfaceRect>();
    Picture(object, "GalleryButton", color);
    object.AddComponent<Button>();
    auto& text = Fill("Caption", object);
    // Raising only the bottom edge by 5 moves the middle of the caption up by 2.5.
    text.SetOffsetMin({0, 5}); // centred on the face, above the button's lip
    Text(text.GetSceneObject(), caption, 20, Color::White(), true)
        .SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    return object;
}

void GalleryScene::BuildTopBar() {
    auto& bar = Box("TopBar", *canvas, 14, 14, 512, 76);
    Picture(bar.GetSceneObject(), "GalleryPanel");
    auto& avatar = Box("Avatar", bar.GetSceneObject(), 12, 10, 56, 56);
    Picture(avatar.GetSceneObject(), "GalleryCircle", Color::FromBytes(186, 160, 240));
    auto& face = Fill("Face", avatar.GetSceneObject(), 9);
    Picture(face.GetSceneObject(), "Avatar");
    // The badge ends at (64, 62) in a 56 x 56 avatar, so it overhangs the lower-right corner on
    // purpose by 8 and 6.
    auto& level = Box("Level", avatar.GetSceneObject(), 36, 34, 28, 28);
    Picture(level.GetSceneObject(), "GalleryBadge", Orange);
    Text(Fill("Text", level.GetSceneObject()).GetSceneObject(), "7", 15, Color::White(), true)
        .SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);

    struct Counter {
        const char* name;
        const char* text;
        float x;
        float width;
    };
    // The pills are placed by hand with gaps of 10: the first ends at 84 + 150 = 234 and the next
    // starts at 244. Widening one means shifting those after it.
    const Counter counters[] = {
        {"Money", "<sprite name=\"Money\"> <b>12,450</b>", 84, 150},
        {"Energy", "<sprite name=Energy> <b>80</b><color=#9A8FA8>/100</color>", 244, 130},
        {"Gems", "<sprite name=\"LifeCrystal\"> <b>25</b>", 384, 112},
    };
    for (const Counter& counter : counters) {
        auto& pill = Box(counter.name, bar.GetSceneObject(), counter.x, 18, counter.width, 40);
        Picture(pill.GetSceneObject(), "GalleryPill", Track);
        Text(Fill("Text", pill.GetSceneObject(), 0).GetSceneObject(), counter.text, 19, Ink)
            .SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    }
}

// The list nests four levels: the panel, a viewport that clips, a content box as tall as its rows,
// and the rows. Scrolling moves the content box inside the viewport.
void GalleryScene::BuildTaskList() {
    auto& panel = Box("Tasks", *canvas, 14, 104, 512, 372);
    Picture(panel.GetSceneObject(), "GalleryPanel");
    Text(Box("Title", panel.GetSceneObject(), 22, 14, 300, 36).GetSceneObject(), "Daily tasks", 24, Ink, true);
    Text(Box("Timer", panel.GetSceneObject(), 300, 14, 190, 36).GetSceneObject(), "renews in 11:42:05", 15, Soft)
        .SetHorizontalAlignment(HorizontalAlignment::Right);

    auto& viewport = Box("Viewport", panel.GetSceneObject(), 14, 58, 484, 300);
    // The image is clear and the mask hides its graphic, so the panel shows through between the
    // rows.
    viewport.GetSceneObject().AddComponent<InterfaceImage>().SetColor(Color::Clear());
    viewport.GetSceneObject().AddComponent<Mask>().SetShowMaskGraphic(false);
    auto& content = Box("Content", viewport.GetSceneObject(), 0, 0, 0, 0);
    // Anchored along the viewport's top edge, the content takes the viewport's width. The pivot
    // set by Box is at the top, so added height extends downwards.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetSizeDelta({0, 0});
    auto& group = content.GetSceneObject().AddComponent<VerticalLayoutGroup>();
    group.SetSpacing(10);
    group.SetPadding({4, 4, 4, 4});
    // Rows keep their own height instead of sharing out spare space.
    group.Settings().childForceExpandHeight = false;
    // Gives the content the height of its rows: 4 * 84 + 3 * 10 + 8 of padding = 374, which leaves
    // 74 to scroll in the 300 high viewport.
    content.GetSceneObject().AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
    auto& scroll = viewport.GetSceneObject().AddComponent<ScrollView>();
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);

    // The progress is a fraction from 0 to 1, used directly as an anchor. Completion is a separate
    // flag that picks the bar's colour and enables the claim button, so the two must be kept in
    // step by hand.
    struct Task {
        const char* icon;
        const char* text;
        float progress;
        const char* reward;
        bool complete;
    };
    const Task tasks[] = {
        {"Work", "Work <b>3 shifts</b> at your job", 1.0f, "+5", true},
        {"Book", "Read <nobr>a book</nobr> <sprite name=Education>", 0.6f, "+3", false},
        {"Hunger", "Eat a <color=#E0704A>healthy</color> meal", 0.3f, "+2", false},
        {"Gym", "Train at the gym twice", 0.0f, "+4", false},
    };
    int index = 0;
    for (const Task& task : tasks) {
        SceneObject& row = scene.CreateObject("Row" + std::to_string(index++), &content.GetSceneObject());
        row.AddComponent<InterfaceRect>();
        auto& element = row.AddComponent<LayoutElement>();
        // Minimum and preferred height are equal, so the layout has no room to squeeze a row.
        element.SetMinHeight(84);
        element.SetPreferredHeight(84);
        Picture(row, "GalleryRow", Color::FromBytes(250, 246, 241));

        auto& icon = Box("Icon", row, 12, 14, 56, 56);
        Picture(icon.GetSceneObject(), "GalleryCircle", Color::FromBytes(255, 236, 214));
        Picture(Fill("Emoji", icon.GetSceneObject(), 10).GetSceneObject(), task.icon);
        Text(Box("Description", row, 80, 10, 270, 34).GetSceneObject(), task.text, 18, Ink);

        auto& track = Box("Progress", row, 80, 50, 220, 16);
        Picture(track.GetSceneObject(), "GalleryBar", Track);
        // A task not yet begun gets no fill object at all.
        if (task.progress > 0.0f) {
            // Bars are sized between two anchors, so the rounded ends keep their shape.
            auto& fill = Fill("Fill", track.GetSceneObject());
            // At 0.6 the fill ends at 132 of the track's 220 units.
            fill.SetAnchorMaxX(task.progress);
            Picture(fill.GetSceneObject(), "GalleryBar", task.complete ? Green : Orange);
        }
        Text(Box("Reward", row, 308, 44, 60, 28).GetSceneObject(),
             std::string("<sprite name=\"LifeCrystal\">") + task.reward, 16, Soft);

        SceneObject& claim = ButtonWithCaption("Claim", row, Green, "Claim");
        // Sets the rectangle that ButtonWithCaption left unplaced; 18 above and below the 48 high
        // button centres it in the 84 high row.
        Place(*claim.GetComponent<InterfaceRect>(), 376, 18, 96, 48);
        claim.GetComponent<Button>()->SetInteractable(task.complete);
    }
}

void GalleryScene::BuildControls() {
    auto& panel = Box("Settings", *canvas, 14, 490, 512, 250);
    Picture(panel.GetSceneObject(), "GalleryPanel");
    Text(Box("Title", panel.GetSceneObject(), 22, 12, 300, 36).GetSceneObject(), "Settings", 24, Ink, true);

    const char* names[] = {"Sound", "Haptics"};
    for (int i = 0; i < 2; ++i) {
        // The rows start at 56 and 104, and the slider's label follows at 152, one more step of
        // 48.
        const float y = 56.0f + 48.0f * static_cast<float>(i);
        Text(Box(std::string(names[i]) + "Label", panel.GetSceneObject(), 24, y, 200, 40).GetSceneObject(), names[i],
             20, Ink);
        auto& switchRect = Box(names[i], panel.GetSceneObject(), 416, y + 4, 72, 34);
        Picture(switchRect.GetSceneObject(), "GallerySwitch", Track);
        auto& toggle = switchRect.GetSceneObject().AddComponent<Toggle>();
        auto& on = Fill("On", switchRect.GetSceneObject());
        // Built by hand instead of through Picture, which returns nothing, because the toggle
        // needs a pointer to this image.
        auto& onImage = on.GetSceneObject().AddComponent<InterfaceImage>();
        onImage.SetSprite(SpriteNamed("GallerySwitch"));
        onImage.SetType(ImageType::Sliced);
        onImage.SetColor(Green);
        onImage.SetRaycastTarget(false);
        toggle.SetCheckGraphic(&onImage);
        auto& knob = Box("Knob", switchRect.GetSceneObject(), 0, 0, 28, 28);
        // Box pinned the knob to the top-left corner; these calls move it to the middle of the
        // left edge. A 28 high knob in a 34 high switch then has 3 units above and below, matching
        // its 3 on the left.
        knob.SetAnchors({0, 0.5f}, {0, 0.5f});
        knob.SetPivot({0, 0.5f});
        knob.SetAnchoredPosition({3, 0});
        Picture(knob.GetSceneObject(), "GalleryCircle");
        toggle.SetKnob(&knob);
        // Set once the check graphic and knob are attached, and without raising a change event.
        // Sound starts on, Haptics off.
        toggle.SetIsOnWithoutNotify(i == 0);
    }

    Text(Box("VolumeLabel", panel.GetSceneObject(), 24, 152, 120, 40).GetSceneObject(), "Volume", 20, Ink);
    auto& sliderRect = Box("Volume", panel.GetSceneObject(), 150, 164, 330, 16);
    Picture(sliderRect.GetSceneObject(), "GalleryBar", Track);
    auto& slider = sliderRect.GetSceneObject().AddComponent<Slider>();
    auto& fillArea = Fill("Fill", sliderRect.GetSceneObject());
    auto& fillImage = fillArea.GetSceneObject().AddComponent<InterfaceImage>();
    fillImage.SetSprite(SpriteNamed("GalleryBar"));
    fillImage.SetType(ImageType::Sliced);
    fillImage.SetColor(Blue);
    // Twice as tall as the 16 unit bar, the handle stands out 8 above and below once anchored to
    // the bar's middle.
    auto& handle = Box("Handle", sliderRect.GetSceneObject(), 0, 0, 32, 32);
    handle.SetAnchors({0, 0.5f}, {0, 0.5f});
    // With the pivot at its centre, the handle is centred on its anchor point instead of starting
    // there.
    handle.SetPivot({0.5f, 0.5f});
    handle.SetAnchoredPosition({0, 0});
    Picture(handle.GetSceneObject(), "GalleryBadge");
    slider.SetFillRect(&fillArea);
    slider.SetHandleRect(&handle);
    // Comes after both rectangles are handed over, so the slider has its parts when it gets its
    // starting value.
    slider.SetValueWithoutNotify(0.65f);

    Text(Box("Privacy", panel.GetSceneObject(), 24, 198, 464, 40).GetSceneObject(),
         "Read our <link=\"privacy_policy\"><color=#5090E2>privacy policy</color></link> any time.", 17, Soft);
}

void GalleryScene::BuildButtons() {
    auto& row = Box("Actions", *canvas, 14, 756, 512, 64);
    // The group arranges the three buttons, which is why none of them is given a place here.
    auto& group = row.GetSceneObject().AddComponent<HorizontalLayoutGroup>();
    group.SetSpacing(12);
    ButtonWithCaption("Work", row.GetSceneObject(), Green, "Work");
    ButtonWithCaption("Study", row.GetSceneObject(), Blue, "Study");
    SceneObject& locked = ButtonWithCaption("Locked", row.GetSceneObject(), Orange, "Locked");
    locked.GetComponent<Button>()->SetInteractable(false);

    auto& card = Box("Timer", *canvas, 14, 836, 250, 110);
    Picture(card.GetSceneObject(), "GalleryPanel");
    auto& ring = Box("Ring", card.GetSceneObject(), 16, 17, 76, 76);
    Picture(ring.GetSceneObject(), "GalleryRing", Track);
    // The same ring sprite is laid twice: the full one in the track colour, and over it an orange
    // one cut to an arc.
    auto& radial = Fill("Radial", ring.GetSceneObject());
    auto& radialImage = radial.GetSceneObject().AddComponent<InterfaceImage>();
    radialImage.SetSprite(SpriteNamed("GalleryRing"));
    radialImage.SetColor(Orange);
    radialImage.SetType(ImageType::Filled);
    radialImage.SetFillMethod(FillMethod::Radial360);
    // Shows 0.7 of the circle, an arc of 252 degrees.
    radialImage.SetFillAmount(0.7f);
    Text(Fill("Time", ring.GetSceneObject()).GetSceneObject(), "0:42", 17, Ink, true)
        .SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    Text(Box("Caption", card.GetSceneObject(), 104, 20, 140, 70).GetSceneObject(),
         "Sleeping\n<color=#9A8FA8>+40</color> <sprite name=Energy>", 19, Ink, true);

    // Starts 12 to the right of the timer card, which ends at 264, and ends at 526 in line with
    // the wide panels.
    auto& faded = Box("Faded", *canvas, 276, 836, 250, 110);
    // One alpha on the group fades the panel, icon and text together, so each keeps its normal
    // colour below.
    faded.GetSceneObject().AddComponent<CanvasGroup>().SetAlpha(0.55f);
    Picture(faded.GetSceneObject(), "GalleryPanel");
    Picture(Box("Icon", faded.GetSceneObject(), 18, 25, 60, 60).GetSceneObject(), "Home");
    Text(Box("Text", faded.GetSceneObject(), 90, 20, 150, 70).GetSceneObject(),
         "Home\n<color=#9A8FA8>coming soon</color>", 19, Ink, true);
}

} // namespace UiTest
