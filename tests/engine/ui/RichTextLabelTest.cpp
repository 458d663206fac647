/*
 * Exercises a rich text label from text to hit testing, measuring, layout and drawing. The fixture
 * gives each test a fresh 300 x 120 label at font size 20, and each test sets its own text before
 * asking for a result that depends on it.
 */
#include "engine/ui/RichTextLabel.hpp"

#include "InterfaceFixture.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/InterfaceDrawer.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LayoutSystem.hpp"

namespace {

using Engine::RichTextLabel;

class RichTextLabelTest : public UiTest::InterfaceFixture {
protected:
    // With its lower-left corner at (40, 100), the box spans x 40 to 340 and y 100 to 220.
    RichTextLabelTest() : rect(AddRect("Label", nullptr, {0, 0}, {40, 100}, {300, 120})) {
        label = &rect.GetSceneObject().AddComponent<RichTextLabel>();
        label->SetFontSize(20);
    }
    Engine::InterfaceRect& rect;
    RichTextLabel* label = nullptr;
};

TEST_F(RichTextLabelTest, FindsTheLinkUnderACanvasPoint) {
    label->SetText("<link=\"privacy_policy\">Privacy policy</link>");
    // The text starts at the box's top-left corner: (40, 220) in canvas space, y up.
    EXPECT_EQ(label->FindLinkAt({60, 210}), "privacy_policy");
    EXPECT_EQ(label->FindLinkAt({60, 130}), std::nullopt); // below the line
    // This point is level with the line but left of the box, which begins at x = 40.
    EXPECT_EQ(label->FindLinkAt({10, 210}), std::nullopt);
}

TEST_F(RichTextLabelTest, TextBoundsGrowWithLinesAndFollowARebuildAtOnce) {
    label->SetText("One line");
    // The update is forced after each change of text, so the height can be read without running a
    // frame.
    label->ForceMeshUpdate();
    const float one = label->GetTextBoundsHeight();
    EXPECT_GT(one, 15);
    label->SetText("One line\nand another");
    label->ForceMeshUpdate();
    EXPECT_NEAR(label->GetTextBoundsHeight(), 2 * one, one * 0.25f);
    label->SetText("");
    label->ForceMeshUpdate();
    EXPECT_FLOAT_EQ(label->GetTextBoundsHeight(), 0);
}

TEST_F(RichTextLabelTest, AFitterSizesTheLabelToItsWrappedText) {
    label->SetText("A rather long description that has to wrap onto more than one line here");
    auto& fitter = rect.GetSceneObject().AddComponent<Engine::ContentSizeFitter>();
    // Only the vertical axis is fitted, so the width stays 300 and decides where the text wraps.
    fitter.SetVerticalFit(Engine::FitMode::PreferredSize);
    Engine::LayoutSystem::Rebuild(rect);
    EXPECT_FLOAT_EQ(rect.GetSize().x, 300);
    EXPECT_NEAR(rect.GetSize().y, label->GetLayout()->Height(), 1e-3f);
    EXPECT_GT(rect.GetSize().y, 40);
}

TEST_F(RichTextLabelTest, DrawsItsLayoutTintedOnlyByOpacity) {
    label->SetText("<color=#FF0000>red</color> text");
    label->SetColor(Engine::Color(0, 0, 1, 0.5f));
    Engine::DrawList list;
    Engine::InterfaceDrawer::Build(GetScene(), list);
    // Stops the test here on a wrong count, since the next line reads the first command.
    ASSERT_EQ(list.Size(), 1u);
    const auto& command = list.Commands()[0];
    EXPECT_EQ(command.type, Engine::DrawCommandType::Text);
    // The label's colour is split: its alpha goes to the command over white, its blue to the
    // layout's settings at full alpha. Tinting the whole command blue would also multiply the red
    // that the tag asked for.
    EXPECT_EQ(command.color, Engine::Color(1, 1, 1, 0.5f));
    EXPECT_EQ(command.text->Settings().color, Engine::Color(0, 0, 1, 1));
}

} // namespace
