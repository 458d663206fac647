/*
 * Tests small interface components one at a time in a scene built by hand, without starting the
 * game. A test creates the objects, links the components by assigning their public references, and
 * then lets the headless driver run frames or simulated seconds. Effects that need time or a frame
 * are checked after such a run, while scroll centring and haptics are checked right after the
 * call. Positions are chosen so that edges meet exactly, which shows on which side of a limit each
 * rule falls.
 */
#include "UiTestScene.hpp"
#include "engine/haptics/Haptics.hpp"
#include "engine/haptics/RecordingHapticsBackend.hpp"
#include "engine/haptics/ScopedHapticsRecording.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "engine/ui/ScrollView.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/ui/ActionPerformUI.hpp"
#include "game/ui/HapticsUtility.hpp"
#include "game/ui/RegularToggleHaptic.hpp"
#include "game/ui/RichTextHeightFix.hpp"
#include "game/ui/ScrollViewExtensions.hpp"
#include "game/ui/ScrollViewStaticItemsOptimization.hpp"
#include "game/ui/TapHand.hpp"

#include <gtest/gtest.h>

namespace {

using namespace Quelt;
using Engine::HapticPreset;
using Engine::SceneObject;

// The scene is built from the driver, so the driver has to be declared first: members are
// constructed in that order and destroyed in reverse.
class SmallWidgetsTest : public ::testing::Test {
protected:
    // A rectangle pinned by its top-left corner to the parent's top-left, placed top-down.
    Engine::InterfaceRect& TopDown(const std::string& name, SceneObject& parent, float y, float height) {
        auto& rect = scene.Rect(name, &parent, {300, height});
        rect.SetAnchors({0, 1}, {0, 1});
        rect.SetPivot({0, 1});
        // The y axis points up while the tests count downwards from the parent's top edge, hence
        // the minus sign: a y of 100 is stored as -100.
        rect.SetAnchoredPosition({0, -y});
        return rect;
    }

    Engine::HeadlessDriver driver;
    Testing::UiTestScene scene{driver};
};

TEST_F(SmallWidgetsTest, ActionProgressIsZeroIdleAndReachesOneOnlyAtTheEnd) {
    SceneObject& area = scene.Object("Area");
    auto& action = area.AddComponent<ActionPerformUI>();
    action.canvasGroup = &area.AddComponent<Engine::CanvasGroup>();
    action.progressFill = &scene.Object("Fill", &area).AddComponent<Engine::InterfaceImage>();
    EXPECT_EQ(action.ActionProgress(), 0.0f);
    bool finished = false;
    action.Launch(1.0f, [&] { finished = true; });
    // While the action runs its canvas group catches the touches, and it lets them through again
    // once the action has ended.
    EXPECT_TRUE(action.canvasGroup->GetBlocksRaycasts());
    driver.RunSeconds(0.5);
    EXPECT_TRUE(action.IsActionPerforming());
    // A wide range on purpose: halfway through, the test asks only for visible progress that is
    // not yet complete.
    EXPECT_GT(action.ActionProgress(), 0.3f);
    EXPECT_LT(action.ActionProgress(), 1.0f);
    // 1.1 seconds in total, so the action of one second is certainly over.
    driver.RunSeconds(0.6);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(action.IsActionPerforming());
    EXPECT_EQ(action.ActionProgress(), 0.0f);
    // The progress value goes back to 0 at the end while the fill image stays full, so the two
    // must not be taken for the same thing.
    EXPECT_EQ(action.progressFill->GetFillAmount(), 1.0f);
    EXPECT_FALSE(action.canvasGroup->GetBlocksRaycasts());
}

TEST_F(SmallWidgetsTest, RowsOnlyTouchingTheViewportAreHidden) {
    SceneObject& list = scene.Object("List", nullptr, {300, 200});
    auto& scroll = list.AddComponent<Engine::ScrollView>();
    scroll.SetViewport(list.GetComponent<Engine::InterfaceRect>());
    // The content is 600 high for six rows of 100, seen through a viewport of 200, so two full
    // rows fit at a time.
    auto& content = TopDown("Content", list, 0, 600);
    scroll.SetContent(&content);
    auto& optimization = list.AddComponent<ScrollViewStaticItemsOptimization>();
    std::vector<Engine::Ref<Engine::InterfaceRect>> rows;
    for (int i = 0; i < 6; ++i) {
        rows.emplace_back(&TopDown("Row" + std::to_string(i), content.GetSceneObject(), 100.0f * i, 100));
    }
    driver.RunFrame();
    optimization.Bake(rows);
    // The viewport spans rows 0 and 1; row 2's top edge equals the viewport's bottom edge.
    EXPECT_TRUE(rows[1]->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(rows[2]->GetSceneObject().IsActiveSelf());
    content.SetAnchoredPosition({0, 1}); // one unit down: row 2 overlaps by a unit, row 0 still in view
    driver.RunFrame();
    EXPECT_TRUE(rows[2]->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(rows[0]->GetSceneObject().IsActiveSelf());
    content.SetAnchoredPosition({0, 100}); // row 0's bottom now equals the viewport's top
    driver.RunFrame();
    // The viewport now covers 100 to 300 and row 0 ends at 100. Touching an edge does not count as
    // visible at the top either.
    EXPECT_FALSE(rows[0]->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(rows[1]->GetSceneObject().IsActiveSelf());
}

TEST_F(SmallWidgetsTest, CenterOnItemKeepsShortContentAtTheTopAndClampsLongContent) {
    SceneObject& list = scene.Object("List", nullptr, {300, 200});
    auto& scroll = list.AddComponent<Engine::ScrollView>();
    scroll.SetViewport(list.GetComponent<Engine::InterfaceRect>());
    // The row's centre lies at 125, and half the view is 100, so plain centring would scroll by
    // 25. Content of 150 fits into the view of 200, so the offset stays 0.
    auto& content = TopDown("Content", list, 0, 150);
    scroll.SetContent(&content);
    auto& row = TopDown("Row", content.GetSceneObject(), 100, 50);
    ScrollViewExtensions::CenterOnItem(scroll, row);
    EXPECT_EQ(content.GetAnchoredPosition().y, 0.0f);

    content.SetSizeDelta({300, 1000});
    auto& middle = TopDown("Middle", content.GetSceneObject(), 500, 100);
    ScrollViewExtensions::CenterOnItem(scroll, middle);
    EXPECT_FLOAT_EQ(content.GetAnchoredPosition().y, 450.0f); // row centre 550 minus half the view
    auto& last = TopDown("Last", content.GetSceneObject(), 950, 50);
    ScrollViewExtensions::CenterOnItem(scroll, last);
    // The row's centre at 975 minus 100 would give 875, but the content can scroll only 1000 - 200
    // = 800 before its end meets the view's end.
    EXPECT_FLOAT_EQ(content.GetAnchoredPosition().y, 800.0f);
}

TEST_F(SmallWidgetsTest, HapticTogglesTickBothWaysAndClipsRestoreTheFallback) {
    Engine::ScopedHapticsRecording haptics(false);
    SceneObject& object = scene.Object("Toggle", nullptr, {60, 40});
    auto& toggle = object.AddComponent<Engine::Toggle>();
    object.AddComponent<RegularToggleHaptic>();
    toggle.SetIsOn(true);
    toggle.SetIsOn(false);
    EXPECT_EQ(haptics.Recorder().Presets(),
              (std::vector<HapticPreset>{HapticPreset::Selection, HapticPreset::Selection}));

    // The fallback is set to a preset other than the one passed to Play. Otherwise a fallback left
    // behind by Play could not be told from a restored one.
    Engine::Haptics::SetFallbackPreset(HapticPreset::Selection);
    HapticsUtility::Play(Engine::HapticClip{"thud", {}}, HapticPreset::HeavyImpact);
    EXPECT_EQ(haptics.Recorder().Presets().back(), HapticPreset::HeavyImpact);
    EXPECT_EQ(Engine::Haptics::FallbackPreset(), HapticPreset::Selection);
}

TEST_F(SmallWidgetsTest, TheTapHandLoopsWhileActiveAndStopsWhenHidden) {
    SceneObject& object = scene.Object("Hand", nullptr, {80, 80});
    auto& picture = scene.Object("Picture", &object, {80, 80}).AddComponent<Engine::InterfaceImage>();
    // The hand is added while its object is inactive, so the image is assigned before the object
    // becomes active and the loop starts.
    object.SetActive(false);
    auto& hand = object.AddComponent<TapHand>();
    hand.image = &picture;
    object.SetActive(true);
    auto* rect = picture.GetRect();
    // Half a second takes the picture to the far end of its path. The tolerances allow for a frame
    // landing slightly beside the turning point.
    driver.RunSeconds(0.5);
    EXPECT_NEAR(rect->GetAnchoredPosition().x, 50.0f, 2.0f);
    EXPECT_NEAR(rect->GetAnchoredPosition().y, -65.0f, 2.6f);
    driver.RunSeconds(0.5); // and back
    EXPECT_NEAR(rect->GetAnchoredPosition().x, 0.0f, 2.0f);
    object.SetActive(false);
    // Hiding the object has to end the tween as well, or it would go on moving a picture nobody
    // sees.
    EXPECT_FALSE(hand.LoopTween().IsActive());
}

TEST_F(SmallWidgetsTest, ALabelsLayoutHeightFollowsItsText) {
    SceneObject& object = scene.Object("Text", nullptr, {200, 10});
    auto& label = object.AddComponent<Engine::RichTextLabel>();
    auto& element = object.AddComponent<Engine::LayoutElement>();
    object.AddComponent<RichTextHeightFix>();
    label.SetText("one");
    // The height is read after a frame has passed, both here and after the second text.
    driver.RunFrame();
    const float oneLine = element.GetPreferredHeight();
    EXPECT_GT(oneLine, 0.0f);
    label.SetText("one\ntwo\nthree");
    driver.RunFrame();
    // Three lines have to be clearly higher than one. The factor 2.5 leaves room for spacing that
    // does not grow evenly with the lines.
    EXPECT_GT(element.GetPreferredHeight(), 2.5f * oneLine);
}

} // namespace
