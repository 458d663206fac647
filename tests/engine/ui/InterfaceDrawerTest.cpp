/*
 * Builds small canvases and checks the draw commands that InterfaceDrawer::Build writes for them.
 * A test places images through the fixture, calls Draw() to refill one shared DrawList, then reads
 * the order, type, colour and rectangle of the commands. Scene positions run up from the canvas's
 * lower-left corner while command rectangles run down from its top, so an unrotated rectangle's y
 * is 960 - bottom - height. No frame is run here: a change to the scene shows up at the next
 * Draw().
 */
#include "engine/ui/InterfaceDrawer.hpp"

#include "InterfaceFixture.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/GeneratedArt.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/Mask.hpp"

#include <limits>

namespace {

using Engine::Color;
using Engine::DrawCommandType;
using Engine::DrawList;
using Engine::FillMethod;
using Engine::ImageType;
using Engine::InterfaceImage;
using Engine::Rect;

class InterfaceDrawerTest : public UiTest::InterfaceFixture {
protected:
    // Anchors and pivot all sit at the lower-left, so the position is the offset between the two
    // lower-left corners; a null parent means the canvas. The size is fixed at 100 x 50, which the
    // expected rectangles below rely on.
    InterfaceImage& Image(const std::string& name, Engine::SceneObject* parent, Engine::Vector2 position,
                          Color color = Color::White()) {
        auto& rect = AddRect(name, parent, {0, 0}, position, {100, 50});
        if (parent != nullptr) {
            rect.SetAnchors({0, 0}, {0, 0});
        }
        auto& image = rect.GetSceneObject().AddComponent<InterfaceImage>();
        image.SetColor(color);
        return image;
    }
    // Clearing first keeps the commands of an earlier build out of the counts. The result refers
    // to the member list, so the next call rewrites what an earlier result points at; copy a
    // command to keep it.
    const DrawList& Draw() {
        list.Clear();
        Engine::InterfaceDrawer::Build(GetScene(), list);
        return list;
    }
    DrawList list;
};

TEST_F(InterfaceDrawerTest, DrawsParentsBeforeChildrenAndLaterSiblingsOnTopInCanvasCoordinates) {
    auto& back = Image("Back", nullptr, {10, 20}, Color(1, 0, 0));
    Image("Child", &back.GetSceneObject(), {5, 5}, Color(0, 1, 0));
    Image("Front", nullptr, {200, 20}, Color(0, 0, 1));
    const auto& commands = Draw().Commands();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].color, Color(1, 0, 0));
    EXPECT_EQ(commands[0].rect, Rect(10, 960 - 20 - 50, 100, 50)); // y down from the canvas top
    EXPECT_EQ(commands[1].color, Color(0, 1, 0));
    // The child's offset adds to its parent's: x is 10 + 5 = 15 and the bottom is 20 + 5 = 25, so
    // y becomes 960 - 25 - 50 = 885.
    EXPECT_EQ(commands[1].rect, Rect(15, 960 - 25 - 50, 100, 50));
    EXPECT_EQ(commands[2].color, Color(0, 0, 1));
}

TEST_F(InterfaceDrawerTest, CanvasGroupsFadeTheirSubtreeAndInvisibleOnesAreSkipped) {
    auto& panel = Image("Panel", nullptr, {10, 20});
    Image("Child", &panel.GetSceneObject(), {0, 0}, Color(1, 1, 1, 0.5f));
    auto& group = panel.GetSceneObject().AddComponent<Engine::CanvasGroup>();
    group.SetAlpha(0.5f);
    const auto& commands = Draw().Commands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_FLOAT_EQ(commands[0].color.a, 0.5f);
    // The group's alpha multiplies the child's own: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(commands[1].color.a, 0.25f);
    // At alpha 0 the whole subtree leaves the list, rather than being written as transparent
    // commands.
    group.SetAlpha(0);
    EXPECT_TRUE(Draw().Empty());
    group.SetAlpha(1);
    panel.SetEnabled(false); // a disabled image draws nothing, its children still do
    EXPECT_EQ(Draw().Size(), 1u);
}

TEST_F(InterfaceDrawerTest, MasksClipTheirChildren) {
    auto& viewport = Image("Viewport", nullptr, {10, 20});
    viewport.GetSceneObject().AddComponent<Engine::Mask>().SetShowMaskGraphic(false);
    Image("Row", &viewport.GetSceneObject(), {0, 0});
    const auto& commands = Draw().Commands();
    // The hidden mask graphic adds no command of its own, which leaves the push, the row and the
    // pop. The pop has to follow the children, or the clip would reach whatever is drawn next.
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].type, DrawCommandType::PushClip);
    EXPECT_EQ(commands[0].rect, Rect(10, 960 - 70, 100, 50));
    EXPECT_EQ(commands[2].type, DrawCommandType::PopClip);
}

TEST_F(InterfaceDrawerTest, ImagesDrawTheirSpriteOverrideSlicesAndFill) {
    auto& image = Image("Bar", nullptr, {0, 0});
    // Without a sprite the image is a plain rectangle, and a corner radius switches the command
    // type. Once a sprite is set, it decides the type instead.
    EXPECT_EQ(Draw().Commands()[0].type, DrawCommandType::FillRect);
    image.SetCornerRadius(10);
    EXPECT_EQ(Draw().Commands()[0].type, DrawCommandType::FillRoundedRect);

    const auto panel = Engine::GeneratedArt::Panel("TestPanel");
    const auto circle = Engine::GeneratedArt::Circle("TestCircle", 32);
    image.SetSprite(panel);
    image.SetType(ImageType::Sliced);
    // Held by value because each later Draw() clears the list this command comes from.
    auto command = Draw().Commands()[0];
    EXPECT_EQ(command.type, DrawCommandType::Sprite);
    EXPECT_TRUE(command.sliced);
    EXPECT_EQ(command.sprite, panel);

    // An override hides the sprite without replacing it, so clearing the override below brings the
    // panel back.
    image.SetOverrideSprite(circle);
    image.SetType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Radial360);
    image.SetFillAmount(0.25f);
    command = Draw().Commands()[0];
    EXPECT_EQ(command.sprite, circle);
    EXPECT_EQ(command.fill.method, FillMethod::Radial360);
    EXPECT_FLOAT_EQ(command.fill.amount, 0.25f);
    image.SetOverrideSprite(nullptr);
    EXPECT_EQ(Draw().Commands()[0].sprite, panel);

    image.SetFillAmount(-3); // clamped; an empty fill draws nothing
    EXPECT_FLOAT_EQ(image.GetFillAmount(), 0);
    EXPECT_TRUE(Draw().Empty());
    image.SetFillAmount(7);
    EXPECT_FLOAT_EQ(image.GetFillAmount(), 1);
    // NaN compares false with both bounds, so a clamp made of plain comparisons could let it
    // through; it has to end as 0, an empty fill.
    image.SetFillAmount(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(image.GetFillAmount(), 0);
}

TEST_F(InterfaceDrawerTest, PlainColourBarsFillFromTheirEdge) {
    auto& image = Image("Bar", nullptr, {0, 0});
    image.SetType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Horizontal);
    image.SetFillAmount(0.3f);
    // Without a sprite the fill shortens the rectangle itself: 0.3 of 100 is 30 wide, at full
    // height.
    Rect part = Draw().Commands()[0].rect;
    EXPECT_FLOAT_EQ(part.x, 0);
    EXPECT_FLOAT_EQ(part.width, 30);
    EXPECT_FLOAT_EQ(part.height, 50);
    image.SetFillFromEnd(true);
    part = Draw().Commands()[0].rect;
    // Filled from the far end, the part starts at 100 - 30 = 70.
    EXPECT_FLOAT_EQ(part.x, 70);
    EXPECT_FLOAT_EQ(part.width, 30);
}

TEST_F(InterfaceDrawerTest, ARotatedSpriteCarriesItsRotationAboutThePivot) {
    auto& image = Image("Hand", nullptr, {100, 100});
    image.SetSprite(Engine::GeneratedArt::Circle("TestCircle", 32));
    image.GetSceneObject().SetLocalRotation(75);
    const auto command = Draw().Commands()[0];
    EXPECT_NEAR(command.rotation, -75, 1e-3f);
    // The lower-left pivot (0, 0) becomes (0, 1) in the command, because y runs down there.
    EXPECT_NEAR(command.pivot.x, 0, 1e-6f);
    EXPECT_NEAR(command.pivot.y, 1, 1e-6f);
}

} // namespace

namespace {

// A drawable component of another kind (particles, a chart line) on an object without a rectangle.
class Marker : public Engine::Component, public Engine::IInterfaceDrawable {
public:
    // The odd grey serves as a marker by which the test recognises this command in the list.
    void Draw(Engine::GraphicDrawContext& context) const override {
        context.list.FillRect({0, 0, 1, 1}, Engine::Color(0.5f, 0.5f, 0.5f));
    }
};

TEST_F(InterfaceDrawerTest, ObjectsWithoutARectangleStillDrawTheirDrawables) {
    auto& panel = Image("Panel", nullptr, {10, 20});
    // Created directly on the scene rather than through AddRect, so it gets no InterfaceRect. The
    // drawer must still visit it, after its parent's own image.
    Engine::SceneObject& emitter = GetScene().CreateObject("Emitter", &panel.GetSceneObject());
    emitter.AddComponent<Marker>();
    const auto& commands = Draw().Commands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[1].color, Color(0.5f, 0.5f, 0.5f));
}

} // namespace
