#include "engine/ui/LayoutSystem.hpp"

#include "InterfaceFixture.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LinearLayoutGroup.hpp"

#include <vector>

namespace {

using Engine::ContentSizeFitter;
using Engine::FitMode;
using Engine::InterfaceRect;
using Engine::LayoutElement;
using Engine::LayoutSystem;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::VerticalLayoutGroup;

// A list: a column of rows of 50 units (a layout element each) with 10 units between them, its height
// fitted to the rows.
class LayoutSystemTest : public UiTest::InterfaceFixture {
protected:
    LayoutSystemTest() : list(AddRect("List", nullptr, {0, 1}, {0, 0}, {300, 0})) {
        list.SetPivot({0, 1});
        auto& group = list.GetSceneObject().AddComponent<VerticalLayoutGroup>();
        group.SetSpacing(10);
        group.Settings().childForceExpandHeight = false;
        list.GetSceneObject().AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
        for (int i = 0; i < 3; ++i) {
            auto& row = AddRect("Row" + std::to_string(i), &list.GetSceneObject(), {0, 1}, {}, {10, 10});
            auto& element = row.GetSceneObject().AddComponent<LayoutElement>();
            element.SetMinHeight(50);
            element.SetPreferredHeight(50);
            rows.push_back(&row);
        }
    }

    // The top edge of a row, measured down from the list's top.
    float TopOf(int row) {
        return -(rows[row]->GetAnchoredPosition().y + rows[row]->GetSize().y * (1 - rows[row]->GetPivot().y));
    }

    InterfaceRect& list;
    std::vector<InterfaceRect*> rows;
};

TEST_F(LayoutSystemTest, AFrameStacksTheRowsAndFitsTheList) {
    Frame();
    EXPECT_FLOAT_EQ(TopOf(0), 0);
    EXPECT_FLOAT_EQ(TopOf(1), 60);
    EXPECT_FLOAT_EQ(TopOf(2), 120);
    EXPECT_FLOAT_EQ(rows[1]->GetSize().x, 300); // rows stretch across
    EXPECT_FLOAT_EQ(list.GetSize().y, 170);
}

// A second element one priority higher, with min height 0 and a preferred height going to 0, closes the slot.
TEST_F(LayoutSystemTest, HigherPriorityElementCollapsesARowsSlot) {
    SceneObject& middle = rows[1]->GetSceneObject();
    auto& animation = middle.AddComponent<LayoutElement>();
    animation.SetLayoutPriority(0);
    Frame();
    EXPECT_FLOAT_EQ(rows[1]->GetSize().y, 50); // priority 0 loses to the row's own element

    animation.CopySettingsFrom(*middle.GetComponent<LayoutElement>());
    animation.SetLayoutPriority(2);
    animation.SetMinHeight(0);
    animation.SetPreferredHeight(20);
    Frame();
    EXPECT_FLOAT_EQ(rows[1]->GetSize().y, 20);
    animation.SetPreferredHeight(0);
    Frame();
    EXPECT_FLOAT_EQ(rows[1]->GetSize().y, 0);
    EXPECT_FLOAT_EQ(TopOf(2), 50 + 10 + 0 + 10);
}

// Disabled, the group and the fitter stop driving; deactivating rows then leaves the others in place.
TEST_F(LayoutSystemTest, DisabledGroupAndFitterLeaveComputedPlaces) {
    Frame();
    list.GetSceneObject().GetComponent<VerticalLayoutGroup>()->SetEnabled(false);
    list.GetSceneObject().GetComponent<ContentSizeFitter>()->SetEnabled(false);
    rows[0]->GetSceneObject().SetActive(false);
    Frame();
    EXPECT_FLOAT_EQ(TopOf(1), 60);
    EXPECT_FLOAT_EQ(TopOf(2), 120);
    EXPECT_FLOAT_EQ(list.GetSize().y, 170);
}

TEST_F(LayoutSystemTest, SwitchingARowOffAndOnRefreshesTheLayout) {
    Frame();
    rows[0]->GetSceneObject().SetActive(false);
    Frame();
    EXPECT_FLOAT_EQ(TopOf(1), 0);
    EXPECT_FLOAT_EQ(list.GetSize().y, 110);
    rows[0]->GetSceneObject().SetActive(true);
    Frame();
    EXPECT_FLOAT_EQ(TopOf(1), 60);
}

TEST_F(LayoutSystemTest, ForcedRebuildLaysOutAtOnce) {
    auto& extra = AddRect("Row3", &list.GetSceneObject(), {0, 1}, {}, {10, 10});
    extra.GetSceneObject().AddComponent<LayoutElement>().SetPreferredHeight(30);
    LayoutSystem::Rebuild(list);
    EXPECT_FLOAT_EQ(list.GetSize().y, 170 + 10 + 30);
    EXPECT_FLOAT_EQ(TopOf(2), 120);
}

// Objects activated only for a build, then switched off, still get their layout from a forced update.
TEST_F(LayoutSystemTest, ForceUpdateCanvasesLaysOutObjectsActiveOnlyDuringTheBuild) {
    list.GetSceneObject().SetActive(false);
    Frame();
    list.GetSceneObject().SetActive(true);
    Engine::Canvas::ForceUpdateCanvases(GetScene());
    list.GetSceneObject().SetActive(false);
    EXPECT_FLOAT_EQ(TopOf(2), 120);
    EXPECT_FLOAT_EQ(list.GetSize().y, 170);
}

} // namespace
