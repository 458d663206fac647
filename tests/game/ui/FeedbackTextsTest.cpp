/*
 * Checks the fading notification text and the scaling badge on a small headless scene, without a
 * running game. StatusWarnings writes its texts into one StatusNotification, so a later text
 * replaces the earlier one together with its fade. Time moves only when a test runs the driver,
 * which makes the values between two moments exact enough to compare.
 */
#include "UiTestScene.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/ui/CheckOutIcon.hpp"
#include "game/ui/StatusWarnings.hpp"

#include <gtest/gtest.h>

namespace {

using namespace Quelt;

class FeedbackTextsTest : public ::testing::Test {
protected:
    FeedbackTextsTest() {
        Engine::SceneObject& label = scene.Object("Notification");
        notification = &label.AddComponent<StatusNotification>();
        notification->canvasGroup = &label.AddComponent<Engine::CanvasGroup>();
        notification->textField = &label.AddComponent<Engine::RichTextLabel>();
        warnings = &scene.canvas.AddComponent<StatusWarnings>();
        warnings->universalWarning = notification;
        // The references are wired before the first frame runs, so the components never see a
        // frame without them.
        scene.Frames(1);
    }
    float Alpha() const { return notification->canvasGroup->GetAlpha(); }
    std::string Text() const { return notification->textField->GetText(); }

    // Declared before the scene, which is built on it: members are constructed in this order and
    // destroyed in reverse, so the driver outlives the scene.
    Engine::HeadlessDriver driver;
    Testing::UiTestScene scene{driver};
    StatusNotification* notification = nullptr;
    StatusWarnings* warnings = nullptr;
};

TEST_F(FeedbackTextsTest, StartsTransparentAndLetsTouchesThrough) {
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(notification->canvasGroup->GetBlocksRaycasts());
}

TEST_F(FeedbackTextsTest, TheSecondTextOfAFrameWinsAndFadesOverItsOwnDuration) {
    warnings->ShowTextWarning("Not enough money!");
    warnings->ShowTextInformation("Started business", 2.0f);
    EXPECT_EQ(Text(), "Started business");
    EXPECT_EQ(Alpha(), 1.0f);
    driver.RunSeconds(1.5);
    EXPECT_GT(Alpha(), 0.0f); // the first text's single second is long gone
    driver.RunSeconds(0.6);
    EXPECT_EQ(Alpha(), 0.0f);
}

TEST_F(FeedbackTextsTest, DurationsOfTheFixedAndTheRequirementTexts) {
    warnings->ShowNoEnergyWarning();
    EXPECT_EQ(Text(), "Too tired!");
    EXPECT_FLOAT_EQ(notification->FadeTween().Duration(), 1.0f);
    warnings->ShowTextWarning("This job requires:\na\nb\nc", 1.5f + 0.2f * 3);
    // 1.5 + 0.2 * 3 = 2.1 seconds, so the text is still visible after 2.0 seconds and gone after
    // 2.2.
    EXPECT_FLOAT_EQ(notification->FadeTween().Duration(), 2.1f);
    driver.RunSeconds(2.0);
    EXPECT_GT(Alpha(), 0.0f);
    driver.RunSeconds(0.2);
    EXPECT_EQ(Alpha(), 0.0f);
}

TEST_F(FeedbackTextsTest, ABadgeShownAndHiddenQuicklyEndsHiddenWithNoTweenLeft) {
    Engine::SceneObject& dot = scene.Object("Dot", nullptr, {20, 20});
    auto& icon = dot.AddComponent<CheckOutIcon>();
    EXPECT_EQ(dot.GetLocalScale().x, 0.0f);
    icon.Show();
    driver.RunSeconds(0.2);
    const float halfway = dot.GetLocalScale().x;
    EXPECT_GT(halfway, 0.0f);
    icon.Hide();
    // Short enough to catch the badge on its way down, before it reaches zero.
    driver.RunSeconds(0.1);
    EXPECT_LT(dot.GetLocalScale().x, halfway); // reverses from where it was
    driver.RunSeconds(0.4);
    EXPECT_EQ(dot.GetLocalScale().x, 0.0f);
    EXPECT_FALSE(icon.StatusWarningTween().IsActive());
}

} // namespace
