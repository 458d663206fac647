/*
 * Builds the number pad out of scene objects and keeps it in step with the keyboard that is open.
 * Sync finds or creates the view and hands it the current keyboard; Show builds the widgets if
 * they do not exist yet, and Hide only switches them off. Taps go through Press to the keyboard,
 * which owns the text, and Refresh copies that text into the label.
 */
#include "engine/ui/NumberPadView.hpp"

#include "engine/scene/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/OnScreenKeyboard.hpp"
#include "engine/ui/RichTextLabel.hpp"

#include <string>

namespace Engine {

namespace {

// Codes 0 to 9 are the digits themselves, so the action keys start above them; the backdrop uses
// -1.
constexpr int DeleteKey = 10;
constexpr int DoneKey = 11;

// Anchors are fractions of the parent, so {0, 0} to {1, 1} covers all of it. The pad and the field
// set their own size, pivot and position afterwards.
InterfaceRect& Stretch(SceneObject& object, Vector2 min, Vector2 max) {
    auto& rect = object.AddComponent<InterfaceRect>();
    RectGeometry geometry;
    geometry.anchorMin = min;
    geometry.anchorMax = max;
    geometry.sizeDelta = {};
    rect.SetGeometry(geometry);
    return rect;
}

InterfaceImage& Panel(SceneObject& object, Color color, float radius) {
    auto& image = object.AddComponent<InterfaceImage>();
    image.SetColor(color);
    image.SetCornerRadius(radius);
    return image;
}

RichTextLabel& Label(SceneObject& object, std::string_view text, float size, Color color) {
    auto& label = object.AddComponent<RichTextLabel>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetBold(true);
    label.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    // The pointer ray skips this graphic, so a tap on a caption lands on the key behind it.
    label.SetRaycastTarget(false);
    return label;
}

} // namespace

NumberPadView::NumberPadView() {
    LiveViews().push_back(this);
}

// A copy must register itself too: a defaulted copy constructor would leave it out of LiveViews,
// and Find would not see it.
NumberPadView::NumberPadView(const NumberPadView& other)
    : Component(other), panel(other.panel), display(other.display), keyboard(other.keyboard) {
    LiveViews().push_back(this);
}

NumberPadView::~NumberPadView() {
    // Without this, Find would follow a pointer to a destroyed view.
    std::erase(LiveViews(), this);
}

// One list shared by the views of every scene, created on first use by the first view's
// constructor.
std::vector<NumberPadView*>& NumberPadView::LiveViews() {
    static std::vector<NumberPadView*> views;
    return views;
}

// Returns the single live view on this scene, or null. One inactive view anywhere in the list,
// even one made for another scene, is enough to switch to the full search.
NumberPadView* NumberPadView::Find(Scene& scene) {
    NumberPadView* found = nullptr;
    for (NumberPadView* live : LiveViews()) {
        // Only an active view is surely on an object of a scene, and two in one scene are found in the scene's
        // order: in those rare cases the scene is searched.
        if (!live->IsActiveAndEnabled()) {
            return scene.FindObjectOfType<NumberPadView>(true);
        }
        if (&live->GetScene() == &scene) {
            if (found != nullptr) {
                return scene.FindObjectOfType<NumberPadView>(true);
            }
            found = live;
        }
    }
    return found;
}

void NumberPadView::Sync(Scene& scene) {
    // Current drops a keyboard that has been confirmed or cancelled, so null here covers both
    // "never opened" and "just closed".
    const auto keyboard = OnScreenKeyboard::Current();
    NumberPadView* view = Find(scene);
    if (keyboard == nullptr) {
        if (view != nullptr) {
            view->Hide();
        }
        return;
    }
    if (view == nullptr) {
        SceneObject& root = scene.CreateObject("NumberPad");
        root.AddComponent<Canvas>().SetSortOrder(SortOrder);
        view = &root.AddComponent<NumberPadView>();
    }
    // Compares identity, not text: a keyboard that replaced another is shown anew, while an
    // unchanged one costs nothing.
    if (view->GetKeyboard() != keyboard) {
        view->Show(keyboard);
    }
}

void NumberPadView::Build() {
    SceneObject& root = GetSceneObject();
    Scene& scene = root.GetScene();
    // A dim backdrop that takes every touch outside the pad.
    SceneObject& backdrop = scene.CreateObject("Backdrop", &root);
    Stretch(backdrop, {0, 0}, {1, 1});
    Panel(backdrop, Color(0.05f, 0.06f, 0.12f, 0.45f), 0);
    backdrop.AddComponent<Button>().AddListener([this] { Press(-1); });
    // The pad is a child of the backdrop, so switching this one object on or off shows or hides
    // everything.
    panel = Ref<SceneObject>(&backdrop);

    SceneObject& pad = scene.CreateObject("Pad", &backdrop);
    auto& padRect = Stretch(pad, {0, 0}, {1, 0});
    // The anchors span the parent's bottom edge, so a width delta of -24 with a centred pivot
    // leaves 12 units on each side; the height is 380.
    padRect.SetSizeDelta({-24, 380});
    padRect.SetPivot({0.5f, 0});
    padRect.SetAnchoredPosition({0, 12});
    Panel(pad, Color::FromBytes(250, 246, 240), 28);
    // Taps on the pad between the keys stay on the pad instead of reaching the backdrop.
    auto& padBlocker = pad.AddComponent<Button>();
    padBlocker.Looks().pressed = padBlocker.Looks().highlighted = Color::White();

    SceneObject& field = scene.CreateObject("Field", &pad);
    auto& fieldRect = Stretch(field, {0, 1}, {1, 1});
    fieldRect.SetSizeDelta({-32, 64});
    fieldRect.SetPivot({0.5f, 1});
    fieldRect.SetAnchoredPosition({0, -16});
    Panel(field, Color::FromBytes(234, 228, 218), 18);
    SceneObject& text = scene.CreateObject("Text", &field);
    Stretch(text, {0, 0}, {1, 1});
    display = Ref<RichTextLabel>(&Label(text, "", 30, Color::FromBytes(60, 52, 70)));

    // The two arrays run in parallel: index 9 is row 3, column 0, captioned "Delete" with code 10,
    // and index 10 is the digit 0 beside it.
    static const char* const captions[12] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "Delete", "0", "Done"};
    static const int keys[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, DeleteKey, 0, DoneKey};
    // The field takes 16 + 64 units from the pad's top and 16 more stay free, which makes 96 and
    // leaves 284 for the keys.
    constexpr float top = 380 - 96;
    constexpr float rowHeight = 68;
    for (int i = 0; i < 12; ++i) {
        const int row = i / 3;
        const int column = i % 3;
        const int key = keys[i];
        SceneObject& keyObject = scene.CreateObject(std::string("Key") + captions[i], &pad);
        auto& rect = keyObject.AddComponent<InterfaceRect>();
        RectGeometry geometry;
        // Columns are anchored at 1/6, 1/2 and 5/6 of the pad's width. Row 0 sits at 284 - 34 =
        // 250 above the bottom and row 3 at 284 - 238 = 46.
        geometry.anchorMin = geometry.anchorMax = {(column + 0.5f) / 3.0f, 0};
        geometry.sizeDelta = {150, 58};
        geometry.anchoredPosition = {0, top - rowHeight * (row + 0.5f)};
        rect.SetGeometry(geometry);
        const bool action = key == DeleteKey || key == DoneKey;
        const Color face = key == DoneKey ? Color::FromBytes(92, 184, 120) : Color::White();
        auto& image = Panel(keyObject, face, 16);
        auto& button = keyObject.AddComponent<Button>();
        button.SetTargetGraphic(&image);
        // The code is captured by value because the local ends with each pass of the loop.
        button.AddListener([this, key] { Press(key); });
        SceneObject& caption = scene.CreateObject("Caption", &keyObject);
        Stretch(caption, {0, 0}, {1, 1});
        const Color ink = key == DoneKey ? Color::White() : Color::FromBytes(60, 52, 70);
        Label(caption, captions[i], action ? 22 : 30, ink);
    }
}

// The keyboard has to be stored before Refresh, which reads it and does nothing without one.
void NumberPadView::Show(std::shared_ptr<OnScreenKeyboard> shown) {
    if (!panel) {
        Build();
    }
    *keyboard = std::move(shown);
    panel->SetActive(true);
    Refresh();
}

// Lets go of the keyboard without cancelling it. Sync calls this whenever no keyboard is open, so
// it must bear repeated calls and a panel that was never built.
void NumberPadView::Hide() {
    keyboard->reset();
    if (SceneObject* object = panel.Get(); object != nullptr && object->IsActiveSelf()) {
        object->SetActive(false);
    }
}

void NumberPadView::OnFrame() {
    // Catches a keyboard closed by something other than a tap on the pad.
    if (*keyboard && !(*keyboard)->Active()) {
        Hide();
    }
    Refresh();
}

void NumberPadView::Refresh() {
    RichTextLabel* label = display.Get();
    const auto& open = *keyboard;
    if (label == nullptr || !open) {
        return;
    }
    if (open->Text().empty()) {
        label->SetText(open->Options().placeholder);
        label->SetColor(Color::FromBytes(160, 150, 160));
    } else {
        label->SetText(open->Text());
        label->SetColor(Color::FromBytes(60, 52, 70));
    }
    // Text and placeholder are shown literally, not read as markup.
    label->SetRichText(false);
}

void NumberPadView::Press(int key) {
    // A copy of the shared pointer, so the keyboard outlives the reset in Hide until this method
    // returns.
    const auto open = *keyboard;
    if (!open) {
        return;
    }
    if (key < 0) {
        open->Cancel();
    } else if (key == DeleteKey) {
        open->Backspace();
    } else if (key == DoneKey) {
        open->Confirm();
    } else {
        open->Type(std::to_string(key));
    }
    // Confirm and Cancel end the keyboard, so the pad disappears with the tap itself and not a
    // frame later.
    if (!open->Active()) {
        Hide();
    }
    Refresh();
}

} // namespace Engine
