/*
 * Checks the main hub against a running game: state is changed through the rules or straight in
 * the game state, time passes where an animation needs it, and then the hub's badges, texts and
 * popups are read back. Tests begin with play started and half a second gone by, so the start-up
 * changes to the interface are behind them. Refused actions are recognised by the feedback text,
 * and by money that stays as it was.
 */
#include "game/ui/MainUI.hpp"

#include "InterfaceSceneFixture.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/ui/UIBuilder.hpp"
#include "game/ui/WorkTabsCheckOutIcons.hpp"

namespace {

using namespace Quelt;

class MainUITest : public Testing::InterfaceSceneTest {
protected:
    void SetUp() override {
        StartGame();
        Settle(0.5);
    }
    MainUI& Hub() { return *parts.mainUI; }
    GameState& State() { return gameplay->GameState(); }
    // Compares with exactly 1, so a badge still growing or shrinking counts as not shown; tests
    // settle first.
    static bool Shown(const PoppingBadge& badge) { return badge.GetSceneObject().GetLocalScale().x == 1.0f; }
    std::string Feedback() { return Get("Feedback/Text").GetComponent<Engine::RichTextLabel>()->GetText(); }
};

TEST_F(MainUITest, PlayUnlocksTheBarsAndLinksTheTopBarButtons) {
    EXPECT_FALSE(Hub().topInputsBlock->IsActiveSelf());
    EXPECT_FALSE(Hub().bottomInputsBlock->IsActiveSelf());
    Hub().LockTopBottomInputs();
    EXPECT_TRUE(Hub().topInputsBlock->IsActiveSelf());
    EXPECT_TRUE(Hub().bottomInputsBlock->IsActiveSelf());
    Hub().UnlockTopBottomInputs();

    EXPECT_TRUE(Tap("TopBar/Panel/Achievements"));
    EXPECT_EQ(Feedback(), "Coming soon!");
    Engine::LogCapture log;
    EXPECT_TRUE(Tap("TopBar/Panel/Settings"));
    EXPECT_TRUE(log.Contains("Open settings"));
    EXPECT_EQ(Hub().settingsPopup->IsOpen(), true);
}

TEST_F(MainUITest, TheTopBarFollowsTheRulesEvents) {
    MainOverlayTopBar& top = *Hub().topBar;
    gameplay->SetEnergy(30);
    EXPECT_EQ(top.energyBar->valueTextField->GetText(), "30/" + std::to_string(State().Energy.MaxValue));
    State().Money = BigRational(2500);
    driver.RunFrame();
    EXPECT_EQ(top.moneyTextField->GetText(), Gameplay::GetMoneyString(BigRational(2500)));
    EXPECT_EQ(top.avatar->levelTextField->GetText(), std::to_string(State().Level));
}

TEST_F(MainUITest, TheHomeWarningShowsAtTheTriggerAndHidesAboveIt) {
    StatusWarning& warning = *Hub().homeStatusWarning;
    // With the maximum fixed at 100, health 10 shows the warning and 11 hides it, so the trigger
    // value itself belongs to the warning side.
    State().Health.MaxValue = 100;
    gameplay->SetHealth(10);
    Settle(0.5);
    EXPECT_TRUE(Shown(warning));
    gameplay->SetHealth(11);
    Settle(0.5);
    EXPECT_FALSE(Shown(warning));
}

TEST_F(MainUITest, HideRequestsHideEveryDotAndOneRequesterCountsOnce) {
    State().SetNewJobToCheck(&configuration->Jobs()[1]);
    State().SetNewEducationToCheck(&configuration->Educations()[0]);
    State().SetNewTasksNotNoticed(true);
    Settle(0.6);
    EXPECT_TRUE(Shown(*Hub().workCheckOutIcon));
    EXPECT_TRUE(Shown(*Hub().educationsCheckOutIcon));
    EXPECT_TRUE(Shown(*Hub().homeCheckOutIcon));
    // Its address alone identifies the requester. Two registrations under the same address are
    // undone by one unregister, so the hub tracks who asks and not how often.
    int tutorial = 0;
    Hub().RegisterHideCheckoutIconsRequest(&tutorial);
    Hub().RegisterHideCheckoutIconsRequest(&tutorial);
    Settle(0.6);
    EXPECT_FALSE(Shown(*Hub().workCheckOutIcon));
    EXPECT_FALSE(Shown(*Hub().homeCheckOutIcon));
    Hub().UnregisterHideCheckoutIconsRequest(&tutorial);
    Settle(0.6);
    EXPECT_TRUE(Shown(*Hub().workCheckOutIcon));
    // With no hide request left, the dot goes away because its own reason is gone: a null job
    // means nothing new to check.
    State().SetNewJobToCheck(nullptr);
    Settle(0.6);
    EXPECT_FALSE(Shown(*Hub().workCheckOutIcon));
}

TEST_F(MainUITest, WorkTabDotsFollowTheNewJobAndBusinessFlags) {
    Engine::SceneObject& row = driver.GetScene().CreateObject("WorkTabs");
    auto& icons = row.AddComponent<WorkTabsCheckOutIcons>();
    icons.jobsCheckOutIcon = &driver.GetScene().CreateObject("Jobs", &row).AddComponent<CheckOutIcon>();
    icons.businessCheckOutIcon = &driver.GetScene().CreateObject("Business", &row).AddComponent<CheckOutIcon>();
    icons.SetGameplay(*gameplay);
    State().SetNewBusinessToCheck(&configuration->Businesses()[0]);
    Hub().RegisterHideCheckoutIconsRequest(&icons); // the tab dots ignore hide requests
    Settle(0.6);
    EXPECT_FALSE(Shown(*icons.jobsCheckOutIcon));
    EXPECT_TRUE(Shown(*icons.businessCheckOutIcon));
}

TEST_F(MainUITest, FurnitureUpgradesTakeTheExactPriceAndRefuseWithoutIt) {
    std::vector<FurnitureItemDefinition> rows = Hub().GetShopFurnitureItems();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[1].name, "Fridge");
    EXPECT_EQ(rows[1].description(),
              "Holds " + std::to_string(gameplay->GetFridgeMaxSpace()) + " food items. <sprite name=\"Hunger\">");
    EXPECT_EQ(rows[5].name, "Boxing bag");
    // Copied before the purchase, so the money matches the price exactly: the upgrade goes through
    // and leaves 0, which then makes the next upgrade fail.
    const BigRational price = rows[1].price();
    State().Money = price;
    const int level = rows[1].level();
    EXPECT_TRUE(rows[1].upgrade());
    EXPECT_EQ(rows[1].level(), level + 1);
    EXPECT_EQ(State().Money, BigRational(0));
    EXPECT_FALSE(rows[0].upgrade());
    EXPECT_EQ(Feedback(), "Not enough money!");
}

TEST_F(MainUITest, AStationRefusalListsEveryMissingStatStaminaFirst) {
    State().Stamina().SetValue(0);
    State().Resilience().SetValue(0);
    EXPECT_EQ(Hub().GetTrainingStatsWarning(3, 5), "Requires 3 Stamina\nRequires 5 Resilience\n");
    // Stamina 3 against a required 3 is enough, so its line drops out and the Resilience line
    // remains.
    State().Stamina().SetValue(3);
    EXPECT_EQ(Hub().GetTrainingStatsWarning(3, 5), "Requires 5 Resilience\n");
    // The test tables' second station level asks for stats the character does not have.
    std::vector<FurnitureItemDefinition> rows = Hub().GetShopFurnitureItems();
    // Level 1 makes the next upgrade the second level. The rows were fetched before these changes,
    // so the upgrade call has to read the state as it is now. Money is ample, which leaves the
    // stats as the reason to refuse.
    State().VitalityTrainStationLevel = 1;
    State().Money = BigRational(1000000);
    State().Stamina().SetValue(0);
    EXPECT_FALSE(rows[3].upgrade());
    EXPECT_NE(Feedback().find("Stamina"), std::string::npos);
    EXPECT_EQ(State().Money, BigRational(1000000));
}

TEST_F(MainUITest, TheBuilderActivatesBuildsAndDeactivatesEachScreen) {
    Engine::LogCapture log;
    Engine::SceneObject& hidden = driver.GetScene().CreateObject("Hidden");
    hidden.SetActive(false);
    // Activating this object cannot make it active in the hierarchy, because its parent is off.
    // The builder logs an error with its name but still runs its build action.
    Engine::SceneObject& nested = driver.GetScene().CreateObject("Nested", &hidden);
    Engine::SceneObject& screen = driver.GetScene().CreateObject("Screen");
    UIBuilder builder;
    builder.Build(driver.GetScene()); // nothing registered: only the layout passes
    std::vector<std::string> built;
    builder.AddBuildAction(screen, [&] { built.push_back(screen.IsActiveInHierarchy() ? "active" : "inactive"); });
    builder.AddBuildAction(nested, [&] { built.push_back("nested"); });
    builder.Build(driver.GetScene());
    // Actions run in the order they were added, and the screen is already active while its own
    // action runs.
    EXPECT_EQ(built, (std::vector<std::string>{"active", "nested"}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Nested"));
    EXPECT_FALSE(screen.IsActiveSelf());
    EXPECT_FALSE(nested.IsActiveSelf());
}

} // namespace
