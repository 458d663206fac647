#include "UiTestScene.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/ui/SharesAmountButton.hpp"

#include <gtest/gtest.h>

namespace {

using namespace Quelt;

TEST(SharesAmountButtonTest, StartsUnselectedRelaysTapsAndShowsItsHighlightOnlyWhileSelected) {
    Engine::HeadlessDriver driver;
    Testing::UiTestScene scene{driver};
    Engine::SceneObject& object = scene.Object("Amount", nullptr, {100, 60});
    object.AddComponent<Engine::InterfaceImage>().SetRaycastTarget(true);
    Engine::SceneObject& highlight = scene.Object("Selected", &object, {100, 60});
    scene.Object("Caption", &object, {100, 60}).AddComponent<Engine::RichTextLabel>();
    auto& amount = object.AddComponent<SharesAmountButton>();
    amount.button = &object.AddComponent<Engine::Button>();
    amount.selectedBackground = &highlight;
    int clicks = 0;
    amount.OnClick().Subscribe([&] { ++clicks; });
    scene.Frames(1);
    EXPECT_EQ(amount.IsSelected(), false);
    EXPECT_FALSE(highlight.IsActiveSelf());

    EXPECT_TRUE(scene.Tap(object));
    EXPECT_EQ(clicks, 1);
    // A tap only reports; the owner selects.
    EXPECT_EQ(amount.IsSelected(), false);
    amount.SetSelected(true);
    EXPECT_TRUE(highlight.IsActiveSelf());
    amount.NotifyClicked();
    EXPECT_EQ(clicks, 2);
    amount.SetSelected(false);
    EXPECT_FALSE(highlight.IsActiveSelf());
    amount.SetText("Max");
    EXPECT_EQ(amount.GetText(), "Max");
}

} // namespace
