/*
 * Checks which element a pointer position hits and which objects are then notified. Raycast tests
 * ask for the hit directly; event tests attach Recorders that write to a shared journal, or count
 * clicks on a Button. Input enters in three ways: the fixture's Press, MoveTo and Release in y-up
 * interface space, queued platform input handled by the next frame, and Handle called directly
 * with platform input, which is y down.
 */
#include "InterfaceFixture.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/PointerDispatcher.hpp"
#include "engine/ui/PointerHandlers.hpp"

#include <string>
#include <vector>

namespace {

using Engine::Button;
using Engine::CanvasGroup;
using Engine::InterfaceImage;
using Engine::PointerDispatcher;
using Engine::PointerEventData;
using Engine::SceneObject;
using Engine::Vector2;

// Writes every notification it gets into a shared journal, prefixed with its object's name.
class Recorder : public Engine::Component,
                 public Engine::IPointerDownHandler,
                 public Engine::IPointerUpHandler,
                 public Engine::IPointerClickHandler,
                 public Engine::IPointerEnterHandler,
                 public Engine::IPointerExitHandler {
public:
    // The journal is borrowed from the test and not owned. Several recorders share one, so it
    // shows the order of events across objects.
    explicit Recorder(std::vector<std::string>* sink) : journal(sink) {}
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }

private:
    void Note(const char* what) { journal->push_back(GetSceneObject().GetName() + " " + what); }
    std::vector<std::string>* journal;
};

class PointerDispatchTest : public UiTest::InterfaceFixture {
protected:
    // A raycast target of 100 x 100 with its lower-left corner at the position.
    SceneObject& Target(const std::string& name, Vector2 position, SceneObject* parent = nullptr) {
        // The image added below is what makes the rectangle hittable; a bare rectangle is no
        // target for a ray.
        auto& rect = AddRect(name, parent, {0, 0}, position, {100, 100});
        if (parent != nullptr) {
            rect.SetAnchors({0, 0}, {0, 0});
        }
        rect.GetSceneObject().AddComponent<InterfaceImage>();
        return rect.GetSceneObject();
    }
    void Record(SceneObject& object) { object.AddComponent<Recorder>(&journal); }

    std::vector<std::string> journal;
};

TEST_F(PointerDispatchTest, LaterSiblingsAndChildrenAreHitFirst) {
    SceneObject& back = Target("Back", {100, 100});
    SceneObject& front = Target("Front", {150, 150});
    // The two squares overlap from 150 to 200 on both axes, so (160, 160) lies in both and the
    // later sibling wins. (120, 120) lies only in Back.
    EXPECT_EQ(PointerDispatcher::Raycast(GetScene(), {160, 160}), &front);
    EXPECT_EQ(PointerDispatcher::Raycast(GetScene(), {120, 120}), &back);
    SceneObject& child = Target("Child", {0, 0}, &back);
    EXPECT_EQ(PointerDispatcher::Raycast(GetScene(), {120, 120}), &child);
    // Moving Back last lifts its whole subtree, so its child now covers Front in the overlap.
    back.SetAsLastSibling();
    EXPECT_EQ(PointerDispatcher::Raycast(GetScene(), {160, 160}), &child);
    // The canvas carries no image, so empty space gives null rather than the canvas object.
    EXPECT_EQ(PointerDispatcher::Raycast(GetScene(), {300, 300}), nullptr);
}

TEST_F(PointerDispatchTest, GroupsThatBlockNothingLetRaysThroughAndNonTargetsAreSkipped) {
    SceneObject& below = Target("Below", {100, 100});
    SceneObject& overlay = Target("Overlay", {100, 100});
    auto& group = overlay.AddComponent<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(PointerDispatcher::Raycast(GetScene(), {150, 150}), &below);
    group.SetBlocksRaycasts(true);
    EXPECT_EQ(PointerDispatcher::Raycast(GetScene(), {150, 150}), &overlay);
    // The group blocks again at this point, so only the image's own flag lets the ray through.
    overlay.GetComponent<InterfaceImage>()->SetRaycastTarget(false);
    EXPECT_EQ(PointerDispatcher::Raycast(GetScene(), {150, 150}), &below);
    overlay.GetComponent<InterfaceImage>()->SetRaycastTarget(true);
    overlay.SetActive(false);
    EXPECT_EQ(PointerDispatcher::Raycast(GetScene(), {150, 150}), &below);
}

TEST_F(PointerDispatchTest, MasksHideChildrenOutsideThem) {
    SceneObject& viewport = Target("Viewport", {100, 100});
    auto& mask = viewport.AddComponent<Engine::Mask>();
    SceneObject& row = Target("Row", {50, 0}, &viewport); // sticks out 50 to the right
    // The viewport spans x 100 to 200 and the row 150 to 250: 190 lies in both, 230 only in the
    // row.
    EXPECT_EQ(PointerDispatcher::Raycast(GetScene(), {190, 150}), &row);
    EXPECT_EQ(PointerDispatcher::Raycast(GetScene(), {230, 150}), nullptr);
    mask.SetEnabled(false); // an unmasked list shows and takes touches beyond its edge
    EXPECT_EQ(PointerDispatcher::Raycast(GetScene(), {230, 150}), &row);
}

TEST_F(PointerDispatchTest, TheNearestAncestorThatHandlesItTakesTheEvent) {
    SceneObject& card = Target("Card", {100, 100});
    Target("Icon", {10, 10}, &card); // no handler of its own
    Record(card);
    Tap({130, 130});
    // The ray hits Icon, yet the events climb to Card. Enter precedes down because the press also
    // places the pointer, with no move before it.
    EXPECT_EQ(journal, (std::vector<std::string>{"Card enter", "Card down", "Card up", "Card click"}));
}

TEST_F(PointerDispatchTest, UpGoesToThePressedElementAndClickNeedsTheSameElement) {
    SceneObject& a = Target("A", {0, 0});
    SceneObject& b = Target("B", {300, 0});
    Record(a);
    Record(b);
    Press({50, 50});
    MoveTo({350, 50}); // no drag handler: the press stays with A
    Release({350, 50});
    // Enter and exit follow the pointer, but up returns to A, which took the press. Neither side
    // gets a click, as press and release ended on different elements.
    EXPECT_EQ(journal, (std::vector<std::string>{"A enter", "A down", "A exit", "B enter", "A up"}));
}

// A disabled button still swallows the ray: nothing below it is pressed.
TEST_F(PointerDispatchTest, ANonInteractableElementStillSwallowsTheRay) {
    // Created before the cover, hence beneath it, so an entry in its journal would mean that the
    // tap fell through.
    SceneObject& below = Target("Below", {100, 100});
    Record(below);
    SceneObject& cover = Target("Cover", {100, 100});
    auto& button = cover.AddComponent<Button>();
    int clicks = 0;
    button.AddListener([&] { ++clicks; });
    button.SetInteractable(false);
    Tap({150, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(journal.empty());
    button.SetInteractable(true);
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerDispatchTest, ATouchIsThePrimaryButtonAndPlatformPositionsAreFlipped) {
    // In interface space the target covers y 860 to 960. The platform position y = 50 flips to 960
    // - 50 = 910, which lies inside.
    SceneObject& target = Target("Target", {0, 860}); // the top-left corner of the canvas
    int clicks = 0;
    target.AddComponent<Button>().AddListener([&] { ++clicks; });
    Engine::PointerInput down;
    down.phase = Engine::PointerPhase::Down;
    down.position = {50, 50}; // y down from the top
    down.button = 0;
    interface.QueuePointer(down);
    Engine::PointerInput up = down;
    up.phase = Engine::PointerPhase::Up;
    interface.QueuePointer(up);
    // Down and up wait in the queue and are handled in order within this one frame, which is
    // enough for a click.
    Frame();
    EXPECT_EQ(clicks, 1);

    down.button = 2; // a secondary button does not click
    up.button = 2;
    interface.QueuePointer(down);
    interface.QueuePointer(up);
    Frame();
    EXPECT_EQ(clicks, 1);
}

} // namespace

// Platform numbering puts the right button at 1 and the middle one at 2, so a change in the
// mapping shows up here. Handle() skips the queue, which lets the event data be read without
// running a frame.
TEST_F(PointerDispatchTest, PlatformButtonNumbersMapToTheirButtons) {
    Target("Target", {100, 100});
    const struct {
        int platform;
        Engine::PointerButton expected;
    } cases[] = {
        {0, Engine::PointerButton::Left}, {1, Engine::PointerButton::Right}, {2, Engine::PointerButton::Middle}};
    for (const auto& entry : cases) {
        Engine::PointerInput down;
        down.phase = Engine::PointerPhase::Down;
        // Flipped, this is interface y 150, the middle of the target.
        down.position = {150, 960 - 150};
        down.button = entry.platform;
        interface.GetDispatcher().Handle(GetScene(), down);
        EXPECT_EQ(interface.GetDispatcher().GetEventData().button, entry.expected) << entry.platform;
        // Releasing the same button ends the press, so the next case starts without one held.
        Engine::PointerInput up = down;
        up.phase = Engine::PointerPhase::Up;
        interface.GetDispatcher().Handle(GetScene(), up);
    }
}
