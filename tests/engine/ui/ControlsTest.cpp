/*
 * Drives buttons, canvas groups, toggles and sliders with simulated pointer input and checks
 * values, notifications and looks. Controls are built on the fixture's canvas, then tapped,
 * pressed or dragged at canvas positions, and listeners record what they were told. Canvas groups
 * are tested both through their effect on a button and by asking for the combined effect at an
 * object. Invalid numbers are fed in as well.
 */
#include "InterfaceFixture.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"

#include <limits>
#include <vector>

namespace {

using Engine::Button;
using Engine::CanvasGroup;
using Engine::InterfaceImage;
using Engine::SubscriptionId;
using Engine::Vector2;

class ControlsTest : public UiTest::InterfaceFixture {
protected:
    // Places the control by its lower left corner, so (50, 30) is the middle of a default-sized
    // one at the origin. The image gives it something to show and hit, and a button uses it as
    // target graphic without being told to.
    template <class Control> Control& Make(const std::string& name, Vector2 position, Vector2 size = {100, 60}) {
        auto& rect = AddRect(name, nullptr, {0, 0}, position, size);
        rect.GetSceneObject().AddComponent<InterfaceImage>();
        return rect.GetSceneObject().AddComponent<Control>();
    }
};

TEST_F(ControlsTest, ButtonListenersRunInRegistrationOrder) {
    auto& button = Make<Button>("Button", {0, 0});
    std::vector<int> calls;
    button.AddListener([&] { calls.push_back(1); });
    button.AddListener([&] { calls.push_back(2); });
    button.AddListener([&] { calls.push_back(3); });
    Tap({50, 30});
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
}

// A one-shot listener removes itself (by the id it kept) and adds another: the running click is unchanged.
TEST_F(ControlsTest, ChangesDuringAClickApplyFromTheNextClick) {
    auto& button = Make<Button>("Button", {0, 0});
    std::vector<int> calls;
    // Both ids are declared before the listeners because the first lambda captures them by
    // reference and reads them during the click, after they have been assigned.
    SubscriptionId oneShot = 0;
    SubscriptionId later = 0;
    oneShot = button.AddListener([&] {
        calls.push_back(1);
        button.RemoveListener(oneShot);
        button.RemoveListener(later);
        button.AddListener([&] { calls.push_back(4); });
    });
    later = button.AddListener([&] { calls.push_back(2); });
    // The first click still calls listener 2, although listener 1 has just removed it, and does
    // not yet call the new one. By the second click only the new one is left.
    Tap({50, 30});
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    calls.clear();
    Tap({50, 30});
    EXPECT_EQ(calls, (std::vector<int>{4}));
}

TEST_F(ControlsTest, CanvasGroupsSwitchButtonsOffAndTheLookFollows) {
    auto& button = Make<Button>("Button", {0, 0});
    int clicks = 0;
    button.AddListener([&] { ++clicks; });
    // The group sits on the canvas object, an ancestor of the button, so its setting reaches the
    // button through the hierarchy.
    auto& group = canvasObject.AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    // The disabled tint is checked after a frame, giving the button an update in which to notice
    // the group's change.
    Frame();
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_EQ(button.GetTargetGraphic()->GetStateTint(), button.Looks().disabled);
    Tap({50, 30});
    EXPECT_EQ(clicks, 0);
    group.SetInteractable(true);
    // No frame runs in between: the press itself must see that the group allows input again.
    Press({50, 30});
    EXPECT_EQ(button.GetTargetGraphic()->GetStateTint(), button.Looks().pressed);
    Release({50, 30});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, NestedGroupsMultiplyAlphaUpToOneThatIgnoresItsParents) {
    auto& outer = canvasObject.AddComponent<CanvasGroup>();
    outer.SetAlpha(0.5f);
    auto& middle = AddRect("Middle", nullptr, {0, 0}, {}, {10, 10});
    auto& inner = middle.GetSceneObject().AddComponent<CanvasGroup>();
    inner.SetAlpha(0.5f);
    inner.SetBlocksRaycasts(false);
    auto& leaf = AddRect("Leaf", &middle.GetSceneObject(), {0, 0}, {}, {10, 10});
    auto effect = CanvasGroup::EffectAt(leaf.GetSceneObject());
    // Alphas multiply along the parents: 0.5 * 0.5 = 0.25. One group that does not block raycasts
    // is enough to switch blocking off.
    EXPECT_FLOAT_EQ(effect.alpha, 0.25f);
    EXPECT_FALSE(effect.blocksRaycasts);
    // The walk up the parents now stops at the inner group, so its own 0.5 is the whole result.
    inner.SetIgnoreParentGroups(true);
    effect = CanvasGroup::EffectAt(leaf.GetSceneObject());
    EXPECT_FLOAT_EQ(effect.alpha, 0.5f);
    inner.SetAlpha(std::numeric_limits<float>::quiet_NaN()); // a broken value hides rather than poisons
    EXPECT_FLOAT_EQ(inner.GetAlpha(), 0.0f);
    // A disabled group drops out completely, including its ignore flag and its raycast setting.
    // The 0.5 therefore comes from the outer group, since the inner alpha is now 0.
    inner.SetEnabled(false);
    effect = CanvasGroup::EffectAt(leaf.GetSceneObject());
    EXPECT_FLOAT_EQ(effect.alpha, 0.5f);
    EXPECT_TRUE(effect.blocksRaycasts);
}

TEST_F(ControlsTest, ToggleFlipsOnTapAndCanBeSetQuietly) {
    auto& toggle = Make<Engine::Toggle>("Toggle", {0, 0});
    auto& check = AddRect("Check", &toggle.GetSceneObject(), {0, 0}, {}, {20, 20});
    auto& checkImage = check.GetSceneObject().AddComponent<InterfaceImage>();
    checkImage.SetRaycastTarget(false);
    // Assigning the graphic applies the current state at once, so the check is hidden while the
    // toggle is off.
    toggle.SetCheckGraphic(&checkImage);
    EXPECT_FALSE(checkImage.IsEnabled());
    std::vector<bool> values;
    toggle.OnValueChanged().Subscribe([&](bool on) { values.push_back(on); });
    Tap({50, 30});
    Tap({50, 30});
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
    auto& knob = AddRect("Knob", &toggle.GetSceneObject(), {0, 0.5f}, {3, 0}, {20, 20});
    // The knob's placement at this moment becomes its off position: left end, 3 units in.
    // Switching on mirrors it by moving anchors and pivot to 1 and negating the offset.
    toggle.SetKnob(&knob);
    EXPECT_EQ(knob.GetAnchorMin().x, 0);
    // The look must follow although listeners hear nothing, so the list still holds the two values
    // from the taps.
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle.GetIsOn());
    EXPECT_TRUE(checkImage.IsEnabled());
    EXPECT_EQ(knob.GetAnchorMax().x, 1);
    EXPECT_EQ(knob.GetPivot().x, 1);
    EXPECT_EQ(knob.GetAnchoredPosition().x, -3); // the same inset from the right end
    EXPECT_EQ(values.size(), 2u);
}

TEST_F(ControlsTest, SliderFollowsThePointerAndClampsItsValue) {
    auto& slider = Make<Engine::Slider>("Slider", {100, 100}, {200, 40});
    auto& fill = AddStretched("Fill", &slider.GetSceneObject());
    slider.SetFillRect(&fill);
    std::vector<float> values;
    slider.OnValueChanged().Subscribe([&](float v) { values.push_back(v); });
    // The slider spans x from 100 to 300, so 150 gives 50 / 200 = 0.25 and 250 gives 0.75. At 400
    // the ratio would be 1.5 and is clamped to 1.
    Press({150, 120});
    EXPECT_FLOAT_EQ(slider.GetValue(), 0.25f);
    MoveTo({250, 120}); // a slider drags from the first move
    EXPECT_FLOAT_EQ(slider.GetNormalizedValue(), 0.75f);
    EXPECT_FLOAT_EQ(fill.GetAnchorMax().x, 0.75f);
    MoveTo({400, 120});
    Release({400, 120});
    EXPECT_FLOAT_EQ(slider.GetValue(), 1.0f);
    // Three entries only: releasing where the last move ended does not report the same value
    // again.
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.75f, 1.0f}));
    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    // With whole numbers on, 3.4 is rounded to 3.
    slider.SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider.GetValue(), 3.0f);
    // NaN cannot be ordered by a plain clamp, so it needs its own handling; here it ends at 0, the
    // low end of the range.
    slider.SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(slider.GetValue(), 0.0f);
}

} // namespace
