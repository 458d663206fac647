#include "InterfaceFixture.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/Screen.hpp"
#include "engine/ui/ScrollView.hpp"

namespace {

using Engine::Button;
using Engine::InterfaceImage;
using Engine::Screen;
using Engine::Vector2;

class CloneAndScreenTest : public UiTest::InterfaceFixture {};

// List rows are cloned from a template: the copy's references point into the copy, its placement is
// copied, and listeners added at run time stay with the original.
TEST_F(CloneAndScreenTest, ACloneOfARowPointsAtItsOwnPartsAndHasNoListeners) {
    auto& row = AddRect("Row", nullptr, {0, 0}, {10, 20}, {200, 60});
    auto& face = AddStretched("Face", &row.GetSceneObject());
    auto& image = face.GetSceneObject().AddComponent<InterfaceImage>();
    auto& button = row.GetSceneObject().AddComponent<Button>();
    button.SetTargetGraphic(&image);
    int originalClicks = 0;
    button.AddListener([&] { ++originalClicks; });

    auto& copy = GetScene().Instantiate(button);
    auto* copyRect = copy.GetSceneObject().GetComponent<Engine::InterfaceRect>();
    ASSERT_NE(copyRect, nullptr);
    EXPECT_EQ(copyRect->GetAnchoredPosition(), Vector2(10, 20));
    EXPECT_EQ(copyRect->GetSizeDelta(), Vector2(200, 60));
    EXPECT_EQ(copy.GetTargetGraphic(), copy.GetSceneObject().Find("Face")->GetComponent<InterfaceImage>());
    EXPECT_EQ(copy.OnClick().Count(), 0u);
    copyRect->SetAnchoredPosition({10, 300});
    Tap({50, 320});
    EXPECT_EQ(originalClicks, 0);
    Tap({50, 40});
    EXPECT_EQ(originalClicks, 1);
}

TEST_F(CloneAndScreenTest, AScrollViewCloneScrollsItsOwnContent) {
    auto& viewport = AddRect("List", nullptr, {0, 0}, {0, 0}, {200, 200});
    auto& content = AddRect("Content", &viewport.GetSceneObject(), {0, 1}, {0, 0}, {200, 600});
    content.SetPivot({0, 1});
    auto& scroll = viewport.GetSceneObject().AddComponent<Engine::ScrollView>();
    scroll.SetContent(&content);
    auto& copy = GetScene().Instantiate(scroll);
    EXPECT_EQ(copy.GetContent(), copy.GetSceneObject().Find("Content")->GetComponent<Engine::InterfaceRect>());
}

// The screens' slide distance is the screen's width in pixels, which differs from canvas units once the
// window is not 540 wide.
TEST_F(CloneAndScreenTest, ScreenSizeIsInPixelsAndTheCanvasScalesToFit) {
    Screen::SetSize({1080, 1920});
    EXPECT_FLOAT_EQ(Screen::Width(), 1080);
    EXPECT_FLOAT_EQ(Engine::Canvas::ScaleFactor(), 2);
    EXPECT_EQ(CanvasRect().GetSize(), Vector2(540, 960)); // the canvas keeps its reference size
    Screen::SetSize({1000, 960});                         // a wide window: letterboxed, scaled by the height
    EXPECT_FLOAT_EQ(Engine::Canvas::ScaleFactor(), 1);
    Screen::SetSize({0, -5}); // ignored
    EXPECT_FLOAT_EQ(Screen::Width(), 1000);
    Screen::SetSize({540, 960});
}

} // namespace
