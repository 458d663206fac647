#include "engine/ui/ScrollView.hpp"

#include "InterfaceFixture.hpp"
#include "engine/platform/PlatformEvents.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/Mask.hpp"

namespace {

using Engine::Button;
using Engine::InterfaceImage;
using Engine::InterfaceRect;
using Engine::ScrollView;
using Engine::Vector2;

// A vertical list: a 200 x 300 viewport at (100, 100) with 1000-high content pinned to its top, and a
// button on the content's first row.
class ScrollViewTest : public UiTest::InterfaceFixture {
protected:
    ScrollViewTest()
        : viewport(AddRect("Viewport", nullptr, {0, 0}, {100, 100}, {200, 300})),
          content(AddRect("Content", &viewport.GetSceneObject(), {0, 1}, {0, 0}, {0, 1000})),
          row(AddRect("Row", &content.GetSceneObject(), {0, 1}, {0, 0}, {200, 100})) {
        viewport.GetSceneObject().AddComponent<InterfaceImage>();
        viewport.GetSceneObject().AddComponent<Engine::Mask>();
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        row.SetPivot({0, 1});
        row.GetSceneObject().AddComponent<InterfaceImage>();
        row.GetSceneObject().AddComponent<Button>().AddListener([this] { ++clicks; });
        scroll = &viewport.GetSceneObject().AddComponent<ScrollView>();
        scroll->SetContent(&content);
        scroll->SetHorizontal(false);
        Frame();
    }

    // Drags with the frame running between moves, as the player would.
    void Drag(Vector2 from, Vector2 to, int steps) {
        Press(from);
        for (int i = 1; i <= steps; ++i) {
            MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / steps));
            Frame();
        }
        Release(to);
    }

    InterfaceRect& viewport;
    InterfaceRect& content;
    InterfaceRect& row;
    ScrollView* scroll = nullptr;
    int clicks = 0;
};

TEST_F(ScrollViewTest, ATapOnARowClicksItsButton) {
    Tap({150, 350});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, ADragPastTheThresholdGoesToTheScrollViewAndCancelsTheClick) {
    Press({150, 250});
    MoveTo({150, 255}); // under the threshold: still a press on the row
    EXPECT_FALSE(scroll->IsDragging());
    MoveTo({150, 330});
    EXPECT_TRUE(scroll->IsDragging());
    Release({150, 330});
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(content.GetAnchoredPosition().y, 80, 1e-3f);
}

TEST_F(ScrollViewTest, LetGoItGlidesOnAndSlowsDown) {
    Drag({150, 150}, {150, 350}, 10);
    const float released = content.GetAnchoredPosition().y;
    EXPECT_GT(scroll->GetVelocity().y, 0);
    Frames(10);
    const float glided = content.GetAnchoredPosition().y;
    EXPECT_GT(glided, released);
    Frames(600);
    EXPECT_EQ(scroll->GetVelocity().y, 0);
}

TEST_F(ScrollViewTest, DraggedPastTheEdgeItResistsThenSpringsBack) {
    Drag({150, 350}, {150, 150}, 10); // pulls the content down: its top comes inside the viewport
    const float pulled = content.GetAnchoredPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -200); // held back by the rubber band
    Frames(120);
    EXPECT_NEAR(content.GetAnchoredPosition().y, 0, 0.5f);
}

TEST_F(ScrollViewTest, NormalizedPositionReadsAndMovesTheContent) {
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 1, 1e-4f); // at the top
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content.GetAnchoredPosition().y, 700, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content.GetAnchoredPosition().y, 350, 1e-3f);
    // The horizontal axis: content as wide as the viewport reads 0.
    EXPECT_FLOAT_EQ(scroll->GetHorizontalNormalizedPosition(), 0);
}

TEST_F(ScrollViewTest, ADisabledScrollViewStaysStill) {
    scroll->SetEnabled(false);
    Drag({150, 150}, {150, 350}, 10);
    EXPECT_EQ(content.GetAnchoredPosition().y, 0);
}

TEST_F(ScrollViewTest, HorizontalScrollingOffKeepsX) {
    scroll->SetVertical(false);
    scroll->SetHorizontal(false);
    Drag({150, 150}, {250, 350}, 10);
    EXPECT_EQ(content.GetAnchoredPosition(), Vector2(0, 0));
}

// The wheel over the list: the platform's turn (y down, as delivered) goes through the interface's queue
// to the scroll view under the pointer, and never carries the content past its edges.
TEST_F(ScrollViewTest, TheWheelScrollsWithinTheEdges) {
    // The interface unsubscribes from the platform when it goes, so the platform must outlive the fixture.
    static Engine::PlatformEvents platform;
    interface.Connect(platform);
    const Vector2 overList{150, 960 - 250}; // platform position, y down
    auto turn = [&](Vector2 delta) {
        platform.Wheel.Raise(Engine::WheelInput{overList, delta});
        Frame();
        return content.GetAnchoredPosition().y;
    };
    EXPECT_EQ(turn({0, 40}), 0) << "at the top, turning away shows nothing more above";
    EXPECT_NEAR(turn({0, -120}), 120, 1e-3f);
    EXPECT_NEAR(turn({30, 0}), 150, 1e-3f) << "a sideways push on a vertical list scrolls it forward";
    EXPECT_NEAR(turn({0, -5000}), 700, 1e-3f) << "stops at the bottom edge (1000 content, 300 view)";
    EXPECT_NEAR(turn({0, 100}), 600, 1e-3f);
    EXPECT_EQ(scroll->GetVelocity(), Vector2(0, 0));

    platform.Wheel.Raise(Engine::WheelInput{{20, 960 - 20}, {0, -100}}); // outside the list
    Frame();
    EXPECT_NEAR(content.GetAnchoredPosition().y, 600, 1e-3f);

    scroll->SetEnabled(false);
    EXPECT_NEAR(turn({0, -100}), 600, 1e-3f) << "a disabled scroll view ignores the wheel";
}

} // namespace
