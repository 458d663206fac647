/*
 * Builds the sample scene and implements the two components that record what the pointer did to
 * it. Build places objects with the helpers Box and Fill and gives them a colour with Paint, then
 * adds the interactive components. Clicks reach ClickCounter through a listener on the button,
 * while drags reach DragRecorder through its handler methods. Both keep their results in public
 * fields that can be read afterwards.
 */
#include "SampleInterface.hpp"

#include "engine/haptics/Haptics.hpp"
#include "engine/log/Log.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "engine/ui/Slider.hpp"

#include <string>

namespace TestScenes {

using namespace Engine;

namespace {

// Places a rectangle by its top left corner, measured from the parent's top left. Interface space
// has y up, so y is negated: the pad at (120, 400) gets the anchored position (120, -400).
InterfaceRect& Box(Scene& scene, const char* name, SceneObject& parent, float x, float y, float w, float h) {
    auto& rect = scene.CreateObject(name, &parent).AddComponent<InterfaceRect>();
    RectGeometry geometry;
    geometry.anchorMin = geometry.anchorMax = {0, 1};
    geometry.pivot = {0, 1};
    geometry.anchoredPosition = {x, -y};
    geometry.sizeDelta = {w, h};
    rect.SetGeometry(geometry);
    return rect;
}

// Anchors at opposite corners with a zero size delta make the rectangle as large as its parent.
InterfaceRect& Fill(Scene& scene, const char* name, SceneObject& parent) {
    auto& rect = scene.CreateObject(name, &parent).AddComponent<InterfaceRect>();
    RectGeometry geometry;
    geometry.anchorMin = {0, 0};
    geometry.anchorMax = {1, 1};
    geometry.sizeDelta = {0, 0};
    rect.SetGeometry(geometry);
    return rect;
}

InterfaceImage& Paint(InterfaceRect& rect, Color color) {
    auto& image = rect.GetSceneObject().AddComponent<InterfaceImage>();
    image.SetColor(color);
    return image;
}

} // namespace

void ClickCounter::OnCreate() {
    // The button is used without a null check, so it must be on the object when OnCreate runs;
    // Build adds it first. The caption is looked up at each click, which lets Build create it
    // after this component.
    GetSceneObject().GetComponent<Button>()->AddListener([this] {
        ++clicks;
        Haptics::PlayPreset(HapticPreset::Selection);
        Log::Info("clicked " + std::to_string(clicks));
        GetSceneObject().GetComponentInChildren<RichTextLabel>()->SetText("Clicked " + std::to_string(clicks));
    });
}

// The three handlers share one list, so positions holds begins + drags + ends entries in the order
// they arrived.
void DragRecorder::OnBeginDrag(PointerEventData& data) {
    ++begins;
    positions.push_back(data.position);
}

void DragRecorder::OnDrag(PointerEventData& data) {
    ++drags;
    positions.push_back(data.position);
}

void DragRecorder::OnEndDrag(PointerEventData& data) {
    ++ends;
    positions.push_back(data.position);
}

void SampleInterface::Build(Scene& scene, Application&) {
    SceneObject& canvas = scene.CreateObject("Ui");
    canvas.AddComponent<Canvas>();
    Paint(Fill(scene, "Background", canvas), BackgroundColour).SetRaycastTarget(false);

    auto& button = Box(scene, "Button", canvas, 40, 40, 200, 80);
    Paint(button, Color::FromBytes(90, 190, 110));
    button.GetSceneObject().AddComponent<Button>();
    button.GetSceneObject().AddComponent<ClickCounter>();
    auto& caption = Fill(scene, "Caption", button.GetSceneObject()).GetSceneObject().AddComponent<RichTextLabel>();
    caption.SetText("Press me");
    // The caption fills the whole button; without this it would be a ray target lying over the
    // button's own image.
    caption.SetRaycastTarget(false);

    auto& pad = Box(scene, "Pad", canvas, 120, 400, 300, 300);
    Paint(pad, Color::FromBytes(230, 220, 200));
    pad.GetSceneObject().AddComponent<DragRecorder>();

    auto& track = Box(scene, "Volume", canvas, 70, 800, 400, 20);
    Paint(track, Color::FromBytes(200, 200, 200));
    auto& slider = track.GetSceneObject().AddComponent<Slider>();
    auto& fill = Fill(scene, "Fill", track.GetSceneObject());
    Paint(fill, Color::FromBytes(250, 160, 60)).SetRaycastTarget(false);
    slider.SetFillRect(&fill);
    slider.SetValueWithoutNotify(0.5f);

    auto& cover = Fill(scene, "Cover", canvas);
    // Keeps its ray target setting, in contrast to the background, caption and slider fill.
    Paint(cover, Color::FromBytes(0, 0, 0, 128));
    cover.GetSceneObject().SetActive(false);

    scene.CreateObject("Services");
}

} // namespace TestScenes
