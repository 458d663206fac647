/*
 * Runs the interface tweens against real components, advancing the fixture's frames to move them.
 * One test takes each property through a start, a midway check and an end check, and the other
 * shows that placement tweens are tied to the scene object they move. The cases in the table share
 * one panel and run in order, so later ones build on the values earlier ones left.
 */
#include "engine/ui/UiTweens.hpp"

#include "InterfaceFixture.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/LayoutElement.hpp"

#include <functional>

namespace {

using Engine::Tween;
using Engine::Vector2;
using Engine::Vector3;
namespace UiTweens = Engine::UiTweens;

class UiTweensTest : public UiTest::InterfaceFixture {
protected:
    UiTweensTest() : rect(AddRect("Panel", nullptr, {0.5f, 0.5f}, {0, 0}, {100, 100})) {}
    Engine::InterfaceRect& rect;
};

// Each tween reaches its end value over its duration; a table of property, start check and end check.
TEST_F(UiTweensTest, EachPropertyReachesItsEndValue) {
    auto& group = rect.GetSceneObject().AddComponent<Engine::CanvasGroup>();
    auto& image = rect.GetSceneObject().AddComponent<Engine::InterfaceImage>();
    auto& element = rect.GetSceneObject().AddComponent<Engine::LayoutElement>();
    // Both steps are stored as functions, so a tween starts when the loop reaches its case and not
    // while the table is built. The captures are references to components that outlive the table.
    struct Case {
        const char* name;
        std::function<Tween()> start;
        std::function<bool()> reached;
    };
    const Case cases[] = {
        {"alpha", [&] { return UiTweens::Alpha(group, 0.25f, 0.2f); }, [&] { return group.GetAlpha() == 0.25f; }},
        {"anchored position",
         [&] {
             // Leaves x at 50, which the next case expects to find untouched after it tweens y
             // alone. The two scale cases depend on each other in the same way.
             return UiTweens::AnchoredPosition(rect, {50, -65}, 0.2f);
         },
         [&] { return rect.GetAnchoredPosition() == Vector2(50, -65); }},
        {"anchored y", [&] { return UiTweens::AnchoredPositionY(rect, 10, 0.2f); },
         [&] { return rect.GetAnchoredPosition() == Vector2(50, 10); }},
        {"scale", [&] { return UiTweens::Scale(rect, 2.0f, 0.2f); },
         [&] { return rect.GetLocalScale() == Vector3(2, 2, 2); }},
        {"scale y", [&] { return UiTweens::ScaleAxis(rect, 1, 0.0f, 0.2f); },
         [&] { return rect.GetLocalScale() == Vector3(2, 0, 2); }},
        {"size delta",
         [&] {
             // From 100 x 100, one side grows while the other shrinks.
             return UiTweens::SizeDelta(rect, {140, 60}, 0.2f);
         },
         [&] { return rect.GetSizeDelta() == Vector2(140, 60); }},
        {"anchors",
         [&] {
             return UiTweens::AnchorMax(rect, {1, 1}, 0.2f);
         },
         [&] { return rect.GetAnchorMax() == Vector2(1, 1); }},
        {"fill", [&] { return UiTweens::FillAmount(image, 0.0f, 0.2f); }, [&] { return image.GetFillAmount() == 0; }},
        {"preferred size",
         [&] {
             return UiTweens::PreferredSize(element, {200, 0}, 0.2f);
         },
         [&] { return element.GetPreferredWidth() == 200 && element.GetPreferredHeight() == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tween tween = c.start();
        Frames(3);
        EXPECT_TRUE(tween.IsActive());
        // A new case needs an end value that differs from the property's current one, or this
        // check fails.
        EXPECT_FALSE(c.reached());
        // Fifteen frames in all must outlast the 0.2 second duration, while the first three must
        // fall within it.
        Frames(12);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_TRUE(c.reached());
    }
}

TEST_F(UiTweensTest, PlacementTweensBelongToTheObjectAndDieWithIt) {
    Tween move = UiTweens::AnchoredPosition(rect, {100, 0}, 1.0f);
    Tween grow = UiTweens::Scale(rect, 2.0f, 1.0f);
    Frames(3);
    // The count of 2 shows that both tweens are registered under the panel's scene object,
    // whichever property they drive.
    EXPECT_EQ(Engine::Tweens::Kill(rect.GetSceneObject()), 2);
    EXPECT_FALSE(move.IsActive());
    Tween again = UiTweens::AnchoredPosition(rect, {100, 0}, 1.0f);
    rect.GetSceneObject().Destroy();
    // Only the tween handle is used from here on, since the panel has been destroyed.
    Frames(3);
    EXPECT_FALSE(again.IsActive());
}

} // namespace
