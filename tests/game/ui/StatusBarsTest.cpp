/*
 * Tests the status bar with its fill, change indicator, text and warning badge, and the avatar
 * with its progress ring, in a scene built by hand. The constructor brings the bar to a settled 50
 * of 100, and the bar tests start from there. A change is then made at once or animated, and the
 * driver runs simulated time so that the stages can be checked one after another. In an animated
 * change one of the two images jumps and the other follows later, and which one jumps depends on
 * the direction.
 */
#include "UiTestScene.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/ui/MainOverlayAvatar.hpp"
#include "game/ui/MainOverlayStatusBar.hpp"

#include <gtest/gtest.h>

namespace {

using namespace Quelt;
using Engine::SceneObject;

class StatusBarsTest : public ::testing::Test {
protected:
    // Links the parts by hand and then waits, so that the badge and both images are at rest before
    // a test makes its own change.
    StatusBarsTest() {
        SceneObject& object = scene.Object("Energy", nullptr, {200, 20});
        bar = &object.AddComponent<MainOverlayStatusBar>();
        auto& inner = object.AddComponent<StatusBar>();
        bar->statusBar = &inner;
        inner.changeIndicatorFill = &Stretched("Change", object);
        inner.fill = &Stretched("Fill", object);
        bar->valueTextField = &scene.Object("Value", &object).AddComponent<Engine::RichTextLabel>();
        bar->statusWarning = &scene.Object("Warning", &object, {20, 20}).AddComponent<StatusWarning>();
        bar->SetProgress(50, 100);
        driver.RunSeconds(0.5);
    }
    Engine::InterfaceImage& Stretched(const std::string& name, SceneObject& parent) {
        auto& rect = scene.Rect(name, &parent, {0, 0});
        // The anchors span the parent from corner to corner, so with a size of zero the image
        // follows the parent's size.
        rect.SetAnchors({0, 0}, {1, 1});
        return rect.GetSceneObject().AddComponent<Engine::InterfaceImage>();
    }
    float Fill() const { return bar->statusBar->CurrentProgress(); }
    float Change() const { return bar->statusBar->ChangeIndicatorProgress(); }
    // The badge is shown and hidden by its scale: 1 is fully shown and 0 is hidden.
    float BadgeScale() const { return bar->statusWarning->GetSceneObject().GetLocalScale().x; }

    // Has to come before the scene, which is constructed with it and destroyed before it.
    Engine::HeadlessDriver driver;
    Testing::UiTestScene scene{driver};
    MainOverlayStatusBar* bar = nullptr;
};

TEST_F(StatusBarsTest, ALossJumpsTheFillAndShrinksTheIndicatorAfterAPause) {
    bar->SetProgressAnimated(30, 100, false);
    EXPECT_FLOAT_EQ(Fill(), 0.3f);
    EXPECT_EQ(bar->valueTextField->GetText(), "30/100");
    driver.RunSeconds(0.25);
    // After 0.25 seconds the indicator has not moved from the old 0.5, while the fill and the text
    // already show the new value.
    EXPECT_FLOAT_EQ(Change(), 0.5f);
    driver.RunSeconds(0.3);
    EXPECT_GT(Change(), 0.3f);
    EXPECT_LT(Change(), 0.5f);
    // 0.85 seconds in total: the pause and the shrinking are both over, and the indicator has met
    // the fill at 0.3.
    driver.RunSeconds(0.3);
    EXPECT_FLOAT_EQ(Change(), 0.3f);
    // The fill and the indicator span from the left edge.
    const auto* rect = bar->statusBar->fill->GetRect();
    EXPECT_EQ(rect->GetAnchorMin().x, 0.0f);
    EXPECT_EQ(rect->GetOffsetMax().x, 0.0f);
}

TEST_F(StatusBarsTest, AGainJumpsTheIndicatorAndGrowsTheFill) {
    // Sets the lower start at once, so that the animated step to 50 is a gain from 0.3 to 0.5.
    bar->SetProgress(30, 100);
    bar->SetProgressAnimated(50, 100, false);
    EXPECT_FLOAT_EQ(Change(), 0.5f);
    driver.RunSeconds(0.25);
    // The same pause as for a loss, with the roles swapped: here the indicator is ahead and the
    // fill waits.
    EXPECT_FLOAT_EQ(Fill(), 0.3f);
    driver.RunSeconds(0.6);
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
}

TEST_F(StatusBarsTest, AnOverflowFillsUpEmptiesAndGrowsToTheNewProgress) {
    // The flag says that the progress passed the end, so 0.25 counts as a gain although it lies
    // below the current 0.5. The fill therefore first rises towards 1 and then starts again from
    // empty.
    bar->statusBar->SetProgressAnimated(0.25f, true);
    EXPECT_EQ(Change(), 1.0f);
    driver.RunSeconds(0.5);
    EXPECT_GT(Fill(), 0.5f);
    driver.RunSeconds(0.4);
    EXPECT_FLOAT_EQ(Fill(), 0.25f);
    EXPECT_EQ(Change(), 0.0f);
}

TEST_F(StatusBarsTest, TheBadgeShowsAtTenPercentAndHidesAtEleven) {
    struct Case {
        int value;
        bool low;
    };
    // The order switches between low and high, so the badge has to change in every round and
    // cannot pass by keeping its last state.
    for (const Case& c : {Case{10, true}, Case{11, false}, Case{0, true}, Case{100, false}}) {
        bar->SetProgress(c.value, 100);
        driver.RunSeconds(0.5);
        EXPECT_EQ(BadgeScale(), c.low ? 1.0f : 0.0f) << c.value;
    }
    // The limit itself counts as low: 0.1 is in and 0.11 is out.
    EXPECT_TRUE(MainOverlayStatusBar::IsLow(0.1f));
    EXPECT_FALSE(MainOverlayStatusBar::IsLow(0.11f));
}

TEST_F(StatusBarsTest, ANewMaximumRedrawsAtOnceAndAZeroMaximumDrawsEmpty) {
    // The value stays 50 and only the maximum doubles, yet both images have to stand at 0.25
    // before a single frame has run.
    bar->SetProgress(50, 200);
    EXPECT_FLOAT_EQ(Fill(), 0.25f);
    EXPECT_FLOAT_EQ(Change(), 0.25f);
    // With a maximum of 0 there is no share to compute, so the bar is drawn empty.
    bar->SetProgress(0, 0);
    EXPECT_EQ(Fill(), 0.0f);
    EXPECT_EQ(bar->valueTextField->GetText(), "0/0");
}

TEST_F(StatusBarsTest, AvatarClampsItsProgressAndHidesAMissingPicture) {
    SceneObject& object = scene.Object("Avatar", nullptr, {80, 80});
    auto& avatar = object.AddComponent<MainOverlayAvatar>();
    avatar.progressImage = &scene.Object("Ring", &object).AddComponent<Engine::InterfaceImage>();
    avatar.avatarImage = &scene.Object("Picture", &object).AddComponent<Engine::InterfaceImage>();
    avatar.levelTextField = &scene.Object("Level", &object).AddComponent<Engine::RichTextLabel>();
    // Progress outside 0 to 1 is cut to the nearest end: 1.7 fills the ring and -0.5 empties it.
    avatar.SetLevelProgress(1.7f);
    EXPECT_EQ(avatar.progressImage->GetFillAmount(), 1.0f);
    avatar.SetLevelProgress(-0.5f);
    EXPECT_EQ(avatar.progressImage->GetFillAmount(), 0.0f);
    avatar.SetSprite(nullptr);
    EXPECT_FALSE(avatar.avatarImage->IsEnabled());
    avatar.SetLevel(12);
    EXPECT_EQ(avatar.levelTextField->GetText(), "12");
}

} // namespace
