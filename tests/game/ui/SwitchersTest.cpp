/*
 * Drives two components that turn a button press into an opened screen: a tab row that can hide
 * itself and moves next to the open screen, and a bottom bar of icon buttons. The fixture builds
 * both over the same three screens and runs one frame before a test begins. A press runs the open
 * action registered for the paired screen, and that action reports back through
 * RegisterScreenSwitched or SetButtonForScreen. The tests read the outcome from active flags,
 * sibling order and scale.
 */
#include "UiTestScene.hpp"
#include "game/ui/HideableTabsSwitcher.hpp"
#include "game/ui/ScreensButtonsSwitcher.hpp"

#include <gtest/gtest.h>

namespace {

using namespace Quelt;
using Engine::SceneObject;

// A tab row over three screens, where the first two pairs share one tab, and a bottom bar of two
// buttons over the same screens.
class SwitchersTest : public ::testing::Test {
protected:
    SwitchersTest() {
        Build();
        scene.Frames(1);
    }
    // As a scene builder does: every creation notification waits for the whole build.
    void Build() {
        // AddComponent runs before the reference fields and pairs below are assigned, so a
        // component notified straight away would start without its controller, its switcher and
        // its pairs. The scope lasts until Build returns.
        Engine::Scene::ConstructionScope building(driver.GetScene());
        SceneObject& screensRoot = scene.Object("Screens");
        for (const char* name : {"Jobs", "JobDetails", "Business"}) {
            screens.push_back(&scene.Object(name, &screensRoot));
        }
        SceneObject& row = scene.Object("Tabs", nullptr, {540, 60});
        tabs = &row.AddComponent<TabButtonsController>();
        switcher = &row.AddComponent<TabSwitcher>();
        switcher->tabButtonsController = tabs;
        hideable = &row.AddComponent<HideableTabsSwitcher>();
        hideable->tabSwitcher = switcher;
        for (const char* name : {"JobsTab", "BusinessTab", "HiddenTab"}) {
            SceneObject& object = scene.Object(name, &row, {100, 60});
            auto& tab = object.AddComponent<TabButton>();
            tab.button = &object.AddComponent<Engine::Button>();
            tab.selectedBackground = &scene.Object("On", &object, {100, 60});
            tab.notSelectedBackground = &scene.Object("Off", &object, {100, 60});
            tabButtons.push_back(&tab);
        }
        tabButtons[2]->GetSceneObject().SetActive(false); // inactive tabs belong to the row too
        // The order of the pairs matters: a press on the first tab opens Jobs because that pair
        // comes first, while JobDetails can only be shown as selected by it. The third tab is in
        // no pair.
        switcher->screenButtonPairs = {
            {screens[0], tabButtons[0]}, {screens[1], tabButtons[0]}, {screens[2], tabButtons[1]}};
        for (SceneObject* screen : screens) {
            // The screen pointer is captured by value, since the loop variable is gone by the time
            // a press runs the action. Recording the screen in opened lets a test count how many
            // opens one press caused.
            hideable->RegisterDefaultOpenBehaviour(*screen, [this, screen] {
                opened.push_back(screen);
                hideable->RegisterScreenSwitched(*screen, false);
            });
        }

        SceneObject& bar = scene.Object("BottomBar", nullptr, {540, 100});
        barButtons = &bar.AddComponent<ScreenSelectionButtonsController>();
        bottomBar = &bar.AddComponent<ScreensButtonsSwitcher>();
        bottomBar->screenSelectionButtonsController = barButtons;
        for (const char* name : {"WorkButton", "BankButton"}) {
            SceneObject& object = scene.Object(name, &bar, {100, 100});
            auto& button = object.AddComponent<ScreenSelectionButton>();
            button.button = &object.AddComponent<Engine::Button>();
            button.selectedIcon = &scene.Object("Selected", &object, {50, 50});
            button.notSelectedIcon = &scene.Object("NotSelected", &object, {50, 50});
            selectionButtons.push_back(&button);
        }
        // JobDetails has no button here, so the bar covers only the first and third screens.
        bottomBar->screenButtonPairs = {{screens[0], selectionButtons[0]}, {screens[2], selectionButtons[1]}};
    }
    bool TabSelected(int i) const { return tabButtons[i]->selectedBackground->IsActiveSelf(); }
    SceneObject& Row() const { return hideable->GetSceneObject(); }

    Engine::HeadlessDriver driver;
    // Must stay declared after driver, which its initializer uses. The raw pointers below own
    // nothing; they refer to objects created in the driver's scene.
    Testing::UiTestScene scene{driver};
    std::vector<SceneObject*> screens;
    TabButtonsController* tabs = nullptr;
    TabSwitcher* switcher = nullptr;
    HideableTabsSwitcher* hideable = nullptr;
    std::vector<TabButton*> tabButtons;
    ScreenSelectionButtonsController* barButtons = nullptr;
    ScreensButtonsSwitcher* bottomBar = nullptr;
    std::vector<ScreenSelectionButton*> selectionButtons;
    std::vector<SceneObject*> opened;
};

// No screen has been reported yet, so the row is inactive. The three buttons include the tab that
// Build made inactive.
TEST_F(SwitchersTest, TheRowStartsHiddenWithNoScreenAndEveryButtonNotSelected) {
    EXPECT_FALSE(Row().IsActiveSelf());
    EXPECT_EQ(tabs->Buttons().size(), 3u);
    EXPECT_EQ(selectionButtons[0]->IsSelected(), false);
    EXPECT_FALSE(selectionButtons[0]->selectedIcon->IsActiveSelf());
}

// One press gives exactly one open although two pairs hold the tab. Reporting Business then moves
// the selection to the second tab, and reporting JobDetails brings it back to the first through
// the second pair.
TEST_F(SwitchersTest, ASharedTabOpensTheFirstPairsScreenAndIsSelectedByBoth) {
    hideable->RegisterScreenSwitched(*screens[2], true); // a hidden row takes no presses
    tabButtons[0]->button->Press();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], screens[0]);
    EXPECT_TRUE(TabSelected(0));
    hideable->RegisterScreenSwitched(*screens[2], true);
    EXPECT_FALSE(TabSelected(0));
    EXPECT_TRUE(TabSelected(1));
    hideable->RegisterScreenSwitched(*screens[1], true);
    EXPECT_TRUE(TabSelected(0));
    EXPECT_FALSE(TabSelected(2));
}

// The row starts outside the screens' parent, so this covers a change of parent as well as of
// order. No frame runs between the report and the checks: with true as the second argument the
// scale must be full at once, without growing.
TEST_F(SwitchersTest, TheRowMovesDirectlyAfterTheScreenAndShowsAtOnceOnAReturn) {
    hideable->RegisterScreenSwitched(*screens[1], true);
    EXPECT_EQ(Row().GetParent(), screens[1]->GetParent());
    EXPECT_EQ(Row().GetSiblingIndex(), screens[1]->GetSiblingIndex() + 1);
    EXPECT_TRUE(Row().IsActiveSelf());
    EXPECT_EQ(Row().GetLocalScale().x, 1.0f);
}

// Hide requests are counted per call and not per requester: the same address registered twice
// needs two unregistrations. A set of requesters would already show the row after the first one.
TEST_F(SwitchersTest, HideRequestsCollapseTheRowAndCountEveryRegistration) {
    hideable->RegisterScreenSwitched(*screens[0], false);
    // Lets the row finish appearing, so that the collapse below starts from full size.
    driver.RunSeconds(0.3);
    int requester = 0;
    hideable->RegisterHideRequester(&requester);
    hideable->RegisterHideRequester(&requester);
    // This stops in the middle of the collapse, with some height left. The 0.2 seconds further
    // down bring the total to 0.3, when the row must be inactive.
    driver.RunSeconds(0.1);
    EXPECT_GT(Row().GetLocalScale().y, 0.0f);
    EXPECT_EQ(Row().GetLocalScale().x, 1.0f); // collapses in height only
    driver.RunSeconds(0.2);
    EXPECT_FALSE(Row().IsActiveSelf());
    hideable->UnregisterHideRequester(&requester);
    EXPECT_FALSE(Row().IsActiveSelf());
    hideable->UnregisterHideRequester(&requester);
    EXPECT_TRUE(Row().IsActiveSelf());
    EXPECT_EQ(Row().GetLocalScale().x, 0.0f); // grows from nothing in both directions
    driver.RunSeconds(0.3);
    EXPECT_EQ(Row().GetLocalScale(), Engine::Vector3(1.0f, 1.0f, 1.0f));
}

TEST_F(SwitchersTest, NoTabGivenLeavesEveryTabNotSelected) {
    // Selecting a tab first gives the null call something to clear.
    tabs->ShowButtonSelected(tabButtons[1]);
    tabs->ShowButtonSelected(nullptr);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(TabSelected(i)) << i;
    }
}

// A press alone does not select a button. The first press finds no registered action and changes
// nothing; the second runs the action, whose SetButtonForScreen call does the selecting and swaps
// the two icons.
TEST_F(SwitchersTest, BottomBarClicksRunTheScreensOpenActionAndSelectOnlyWhenItOpens) {
    bool bankOpened = false;
    bottomBar->RegisterDefaultOpenBehaviour(*screens[2], [&] {
        bankOpened = true;
        bottomBar->SetButtonForScreen(*screens[2]);
    });
    selectionButtons[0]->button->Press(); // its screen registered nothing
    EXPECT_EQ(selectionButtons[0]->IsSelected(), false);
    selectionButtons[1]->button->Press();
    EXPECT_TRUE(bankOpened);
    EXPECT_EQ(selectionButtons[1]->IsSelected(), true);
    EXPECT_TRUE(selectionButtons[1]->selectedIcon->IsActiveSelf());
    EXPECT_FALSE(selectionButtons[1]->notSelectedIcon->IsActiveSelf());
}

} // namespace
