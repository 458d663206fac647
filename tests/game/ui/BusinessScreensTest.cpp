/*
 * Drives the business list and the screen that manages one business inside a built interface scene
 * with two authored businesses. A test usually writes money, level or points straight into the
 * game state, settles the scene so the widgets redraw, then presses a button and reads back both
 * the widget texts and the state. Refusals are read from the shared warning label, and vibration
 * from a recording kept by the fixture. Two further fixtures change the authored tables, which
 * they must do before the common setup starts the game.
 */
#include "InterfaceSceneFixture.hpp"
#include "engine/haptics/RecordingHapticsBackend.hpp"
#include "engine/haptics/ScopedHapticsRecording.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/ui/BusinessManageScreen.hpp"
#include "game/ui/BusinessScreen.hpp"
#include "game/ui/MainUI.hpp"
#include "game/ui/StatusNotification.hpp"

#include <algorithm>

namespace {

using namespace Quelt;
using Engine::HapticPreset;

// The lemonade stand asks for level 2 and 1,500 to start; the food truck for level 4 and 40,000.
// Their level, employee and location tables have three rows each.
class BusinessScreensTest : public Testing::InterfaceSceneTest {
protected:
    void SetUp() override {
        // Derived fixtures edit the tables and only then call this setup, because the game is
        // started here and the tests read its businesses from the resulting configuration.
        StartGame();
        Settle(0.5);
    }
    BusinessScreen& List() { return *parts.mainUI->businessScreen; }
    BusinessManageScreen& Manage() { return *parts.mainUI->businessManageScreen; }
    GameState& State() { return gameplay->GameState(); }
    const Business& Lemonade() { return configuration->Businesses()[0]; }
    const Business& Truck() { return configuration->Businesses()[1]; }
    StatusNotification& Notification() { return *parts.statusWarnings->universalWarning; }
    // Reads whatever the label holds, which may be text from an earlier warning. A test that needs
    // proof of a new message clears the label first.
    std::string Shown() { return Notification().textField->GetText(); }
    BusinessItem& Row(std::size_t index) { return *List().BusinessItems().at(index); }
    // Starts the business only if it isn't running yet, adding the start cost beforehand so that
    // the start can be paid for. It goes through the gameplay object and leaves the level alone,
    // so a test needn't meet the level requirement. A second call for the same business only opens
    // the screen and keeps its progress.
    void OpenManage(const Business& business) {
        if (!State().BusinessesStarted.GetValue(&business)) {
            State().Money += business.StartCost();
            gameplay->StartBusiness(business);
        }
        Manage().Open(business);
        Settle(0.5);
    }
    // Searches everything recorded so far, so it tells that a preset was played at some point, not
    // when or how often.
    bool Played(HapticPreset preset) {
        const auto& presets = haptics.Recorder().Presets();
        return std::find(presets.begin(), presets.end(), preset) != presets.end();
    }

    // As a member it exists before SetUp runs, so the recording also covers the start of the game.
    Engine::ScopedHapticsRecording haptics;
};

TEST_F(BusinessScreensTest, TheBusinessTabOpensTheListWithARowPerBusiness) {
    EXPECT_EQ(List().IsOpened(), false);
    EXPECT_EQ(Manage().IsOpened(), false);
    Tap("BottomBar/Panel/Work");
    Settle(0.5);
    EXPECT_TRUE(Tap("Screens/WorkTabs/BusinessTab"));
    Settle(0.5);
    EXPECT_EQ(List().IsOpened(), true);
    // Asserted rather than expected, because Row(1) below would throw on a shorter list.
    ASSERT_EQ(List().BusinessItems().size(), 2u);
    EXPECT_EQ(Row(0).Business(), &Lemonade());
    EXPECT_EQ(Row(1).Business(), &Truck());
    EXPECT_EQ(Row(0).nameTextField->GetText(), "lemonade name");
    EXPECT_EQ(Row(0).subtitleTextField->GetText(), "Earns $10<sprite name=\"Money\">/h per employee");
    EXPECT_EQ(Row(0).levelRequirementTextField->GetText(), "Req lv. 2");
    EXPECT_EQ(Row(1).startCostTextField->GetText(), "$40.00K<sprite name=\"Money\"> to Start");
}

TEST_F(BusinessScreensTest, ARowIsDisabledUntilEveryRequirementIsMetAndTheMoneyIsExactlyEnough) {
    List().Open();
    Settle(0.5);
    EXPECT_TRUE(Row(0).Disabled());
    EXPECT_EQ(Row(0).buttonImage->GetSprite(), Row(0).disabledButtonSprite);
    // The level is met first, so money is the only requirement left: 1499 is one short and 1500 is
    // exactly enough.
    State().SetLevel(2);
    State().Money = BigRational(1499);
    Settle(0.1);
    EXPECT_TRUE(Row(0).Disabled());
    State().Money = BigRational(1500);
    Settle(0.1); // the list follows without being reopened
    EXPECT_FALSE(Row(0).Disabled());
    EXPECT_NE(Row(0).buttonImage->GetSprite(), Row(0).disabledButtonSprite);
    EXPECT_EQ(Row(0).buttonTextField->GetText(), "Start");
    EXPECT_TRUE(Row(0).buyView->IsActiveSelf());
    EXPECT_FALSE(Row(0).manageView->IsActiveSelf());
}

TEST_F(BusinessScreensTest, StartingTakesTheCostAndOpensTheManageScreen) {
    State().SetLevel(2);
    State().Money = BigRational(1500);
    List().Open();
    Settle(0.5);
    Row(0).button->Press();
    // The message, the payment and the started flag are checked with no frame in between, so the
    // press itself must do all three. Only the change of screens gets time to settle.
    EXPECT_EQ(Shown(), "Started business");
    EXPECT_EQ(State().Money, BigRational(0));
    EXPECT_TRUE(State().BusinessesStarted.GetValue(&Lemonade()));
    Settle(0.5);
    EXPECT_EQ(Manage().IsOpened(), true);
    EXPECT_EQ(Manage().Business(), &Lemonade());
    EXPECT_EQ(List().IsOpened(), false);
    // The list is closed by now, yet its row must already have switched from buying to managing.
    EXPECT_TRUE(Row(0).ManageMode());
    EXPECT_EQ(Row(0).buttonTextField->GetText(), "Manage");
    EXPECT_EQ(Row(0).subtitleTextField->GetText(), "Upgrade your business");
    EXPECT_EQ(Row(0).earningsTextField->GetText(), "Earning:\n$10 <sprite name=\"Money\">/h");
}

TEST_F(BusinessScreensTest, AStartLeftOverFromAnOlderDrawingIsRefusedOnceTheMoneyIsGone) {
    State().SetLevel(2);
    State().Money = BigRational(1500);
    List().Open();
    Settle(0.5);
    // The case needs a row that was drawn as startable. If it were disabled already, the press
    // would take the ordinary refusal path and prove nothing about stale drawings.
    ASSERT_FALSE(Row(0).Disabled());
    State().Money = BigRational(1000); // spent in the same frame, before the list redraws
    Row(0).button->Press();
    EXPECT_FALSE(State().BusinessesStarted.GetValue(&Lemonade()));
    EXPECT_EQ(State().Money, BigRational(1000));
    // A reverse search limited to position 0 can match only at the start, so this is a prefix
    // test. The requirement named after the heading is left open.
    EXPECT_EQ(Shown().rfind("This business requires:\n", 0), 0u) << Shown();
    Settle(0.5);
    EXPECT_NE(Manage().IsOpened(), true);
}

TEST_F(BusinessScreensTest, ADisabledRowNamesTheUnmetRequirementsLongerForEach) {
    List().Open();
    Settle(0.5);
    Row(1).button->Press(); // level 4 and 40,000 are both missing
    const std::string text = Shown();
    EXPECT_EQ(text.rfind("This business requires:\n", 0), 0u) << text;
    // The heading accounts for one line break, which leaves one more for the two unmet
    // requirements.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
    EXPECT_FLOAT_EQ(Notification().FadeTween().Duration(), 1.9f);
    EXPECT_FALSE(State().BusinessesStarted.GetValue(&Truck()));
}

TEST_F(BusinessScreensTest, ANewBusinessMarkIsClearedWhenTheListOpens) {
    State().SetNewBusinessToCheck(&Truck());
    List().Open();
    Settle(0.5);
    EXPECT_EQ(State().NewBusinessToCheck, nullptr);
}

// Guards against handlers piling up on reused rows. After opening and two more spawns, a single
// press must still give one refusal and one payment.
TEST_F(BusinessScreensTest, SpawningAgainLeavesOneCallbackOfEachKindPerRow) {
    List().Open();
    Settle(0.5);
    List().SpawnItems();
    List().SpawnItems();
    int refusals = 0;
    // Cleared so that the text counted below can come only from this press.
    Notification().textField->SetText("");
    Row(1).OnDisabledPressed().Subscribe([&] { ++refusals; });
    Row(1).button->Press();
    EXPECT_EQ(refusals, 1);
    // One warning, not three stacked: a second handler would have restarted the fade.
    const std::string text = Shown();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);

    State().SetLevel(2);
    // Twice the start cost, so a second payment would be affordable and would show as 0 instead of
    // 1500.
    State().Money = BigRational(3000);
    // Redraws the rows at once. Without it the press would meet a row still drawn for the old
    // level and money.
    List().UpdateUI();
    Row(0).button->Press();
    EXPECT_EQ(State().Money, BigRational(1500)); // started once, paid once
}

TEST_F(BusinessScreensTest, TheManageScreenShowsTheBusinessAndTheNextStepsPrices) {
    OpenManage(Lemonade());
    EXPECT_EQ(Manage().screenTitleTextField->GetText(), "lemonade name");
    EXPECT_EQ(Manage().ownedLocationsValueTextField->GetText(), "1");
    EXPECT_EQ(Manage().employeesValueTextField->GetText(), "1");
    EXPECT_EQ(Manage().businessPointsValueTextField->GetText(), "0");
    EXPECT_EQ(Manage().earningValueTextField->GetText(), "$10<sprite name=\"Money\">/h");
    EXPECT_EQ(Manage().totalEarnedValueTextField->GetText(), "$0<sprite name=\"Money\">");
    // A new business is at step 1 of every table: the prices are those of step 2.
    EXPECT_EQ(Manage().hireEmployeeButtonPriceText->GetText(), "$100\n5 BP");
    EXPECT_EQ(Manage().newLocationButtonPriceText->GetText(), "$300\n6 BP");
    EXPECT_EQ(Manage().upgradeBusinessButtonPriceText->GetText(), "$1.00K\n10 BP");
    EXPECT_EQ(Manage().energyCostTextField->GetText(), "- 3<sprite name=\"Energy\">");
    EXPECT_EQ(Manage().businessPointsGainTextField->GetText(), "+ 5 BP");
    EXPECT_TRUE(Get("Screens/WorkTabs").IsActiveSelf());
}

// Money and points exactly at a price buy the step; one point less buys nothing.
TEST_F(BusinessScreensTest, PurchasesNeedBothMoneyAndPointsAndExactlyEnoughSuffices) {
    // The points are what the player holds before the press; employees, locations and level are
    // the values expected after it.
    struct Case {
        const char* button;
        int points;
        int employees, locations, level;
    };
    const Case cases[] = {{"Purchases/HireEmployee", 5, 2, 1, 1},
                          {"Purchases/HireEmployee", 4, 1, 1, 1},
                          {"Purchases/NewLocation", 6, 1, 2, 1},
                          {"Purchases/UpgradeBusiness", 10, 1, 1, 2},
                          {"Purchases/UpgradeBusiness", 9, 1, 1, 1}};
    // Matched to the cases by index, so a case added above needs its price at the same position
    // here.
    const BigRational prices[] = {BigRational(100), BigRational(100), BigRational(300), BigRational(1000),
                                  BigRational(1000)};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string(c.button) + " with " + std::to_string(c.points) + " BP");
        OpenManage(Lemonade());
        // The business is started in the first pass only, so later passes would inherit earlier
        // purchases unless everything they check is put back.
        State().BusinessesOwnedEmployees.SetValue(&Lemonade(), 1);
        State().BusinessesOwnedLocations.SetValue(&Lemonade(), 1);
        State().BusinessesLevels.SetValue(&Lemonade(), 1);
        State().BusinessesBusinessPoints.SetValue(&Lemonade(), c.points);
        State().Money = prices[i];
        Settle(0.1);
        Engine::Button& button =
            *Get("Screens/BusinessManageScreen/" + std::string(c.button)).GetComponent<Engine::Button>();
        // Every pass starts from 1 + 1 + 1 = 3, and a purchase adds one step. Hiring with 5 points
        // expects 2 + 1 + 1 = 4, so it's affordable; with 4 points it expects 3, so it isn't.
        const bool affordable = c.employees + c.locations + c.level > 3;
        EXPECT_EQ(button.GetInteractable(), affordable);
        // Pressed even when drawn unusable: the rule itself refuses.
        button.SetInteractable(true);
        button.Press();
        EXPECT_EQ(State().BusinessesOwnedEmployees.GetValue(&Lemonade()), c.employees);
        EXPECT_EQ(State().BusinessesOwnedLocations.GetValue(&Lemonade()), c.locations);
        EXPECT_EQ(State().BusinessesLevels.GetValue(&Lemonade()), c.level);
        EXPECT_EQ(State().Money, affordable ? BigRational(0) : prices[i]);
        // The affordable cases hold exactly the price, for example 5 - 5 = 0, while a refused
        // purchase must leave both balances untouched.
        EXPECT_EQ(State().BusinessesBusinessPoints.GetValue(&Lemonade()), affordable ? 0 : c.points);
    }
}

TEST_F(BusinessScreensTest, PricesAtAndBeyondTheLastTableRowStayThoseOfTheLastRow) {
    OpenManage(Lemonade());
    // With three rows, step 2 is priced from the last row, step 3 already stands on it and step 7
    // lies far beyond it. All three must show the same prices.
    for (int level : {2, 3, 7}) {
        SCOPED_TRACE("level " + std::to_string(level));
        State().BusinessesLevels.SetValue(&Lemonade(), level);
        State().BusinessesOwnedEmployees.SetValue(&Lemonade(), level);
        State().BusinessesBusinessPoints.SetValue(&Lemonade(), 20);
        State().Money = BigRational(2000);
        Settle(0.1);
        EXPECT_EQ(Manage().upgradeBusinessButtonPriceText->GetText(), "$2.00K\n20 BP");
        EXPECT_EQ(Manage().hireEmployeeButtonPriceText->GetText(), "$200\n10 BP");
        // The energy cost follows the current step, not the next one: 3 at step 1, 4 at step 2 and
        // 5 from step 3 on. That is why it still differs here while the prices no longer do.
        EXPECT_EQ(Manage().energyCostTextField->GetText(),
                  level == 2 ? "- 4<sprite name=\"Energy\">" : "- 5<sprite name=\"Energy\">");
        EXPECT_TRUE(Manage().upgradeBusinessButton->GetInteractable());
        Manage().upgradeBusinessButton->Press();
        // The table's end doesn't cap the level: from 7 the purchase still leads to 8.
        EXPECT_EQ(State().BusinessesLevels.GetValue(&Lemonade()), level + 1);
        EXPECT_EQ(State().Money, BigRational(0));
    }
}

TEST_F(BusinessScreensTest, ATapEarnsPointsAndCostsEnergyButNeverHunger) {
    OpenManage(Lemonade());
    // Exactly the cost of one tap at step 1, so the action may start and must leave 0.
    gameplay->SetEnergy(3);
    const int hunger = State().Hunger.CurrentValue;
    EXPECT_TRUE(Tap("Screens/BusinessManageScreen/TapButton"));
    EXPECT_TRUE(parts.actionOverlay->IsActionPerforming());
    EXPECT_TRUE(Played(HapticPreset::Selection));
    // Points are paid when the action ends, not when it's tapped. The fill is sampled 0.75 seconds
    // in, and the reward after 2.25 seconds in total.
    EXPECT_EQ(State().BusinessesBusinessPoints.GetValue(&Lemonade()), 0);
    Settle(0.75);
    EXPECT_GT(Manage().progressFill->GetFillAmount(), 0.0f);
    Settle(1.5);
    EXPECT_FALSE(parts.actionOverlay->IsActionPerforming());
    EXPECT_TRUE(Played(HapticPreset::MediumImpact));
    EXPECT_EQ(State().BusinessesBusinessPoints.GetValue(&Lemonade()), 5);
    EXPECT_EQ(State().Energy.CurrentValue, 0);
    EXPECT_EQ(State().Hunger.CurrentValue, hunger);
    EXPECT_EQ(Manage().businessPointsValueTextField->GetText(), "5");
}

TEST_F(BusinessScreensTest, TooLittleEnergyForATapWarnsAndStartsNothing) {
    OpenManage(Lemonade());
    // One less than a tap costs. The button still accepts the tap, and the refusal comes as a
    // warning.
    gameplay->SetEnergy(2);
    EXPECT_TRUE(Tap("Screens/BusinessManageScreen/TapButton"));
    EXPECT_FALSE(parts.actionOverlay->IsActionPerforming());
    EXPECT_EQ(Shown(), "Too tired!");
    EXPECT_TRUE(Played(HapticPreset::Warning));
    // Points arrive only at the end of an action, so they are read after a wait and not straight
    // after the tap.
    Settle(2.0);
    EXPECT_EQ(State().BusinessesBusinessPoints.GetValue(&Lemonade()), 0);
}

TEST_F(BusinessScreensTest, TheBackButtonReturnsToTheList) {
    List().Open();
    Settle(0.5);
    OpenManage(Lemonade());
    ASSERT_EQ(Manage().IsOpened(), true);
    EXPECT_TRUE(Tap("Screens/BusinessManageScreen/Header/Close"));
    Settle(0.5);
    EXPECT_EQ(List().IsOpened(), true);
    EXPECT_EQ(Manage().IsOpened(), false);
    // The business was started after the list had been opened, so the row must have been brought
    // up to date for the return.
    EXPECT_TRUE(Row(0).ManageMode());
    EXPECT_TRUE(Get("Screens/WorkTabs").IsActiveSelf());
}

} // namespace

// A business authored without employee rows: its prices and tap cannot be read.
class BusinessWithoutEmployeeRowsTest : public BusinessScreensTest {
protected:
    void SetUp() override {
        const Business& lemonade = tables.businesses[0];
        // The new value is built completely before it replaces the element, so reading through the
        // reference to that same element is fine. The first empty list stands where the employee
        // rows go.
        tables.businesses[0] =
            Business(lemonade.ID(), lemonade.Name(), "", lemonade.EarningsPerEmployee(), lemonade.LevelRequirement(),
                     lemonade.Levels(), {}, lemonade.LocationsDatas(), {});
        BusinessScreensTest::SetUp();
    }
    // Capturing begins before SetUp, so errors logged while the game starts would be held too.
    Engine::LogCapture log;
};

TEST_F(BusinessWithoutEmployeeRowsTest, ItsManageScreenOpensWithNothingToBuyOrTap) {
    OpenManage(Lemonade());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Business lemonade has no level, employee or location rows"));
    EXPECT_EQ(Manage().IsOpened(), true);
    // The count comes from the player's record and not from the missing rows, so it's still 1.
    EXPECT_EQ(Manage().employeesValueTextField->GetText(), "1");
    for (Engine::Button* button :
         {Manage().hireEmployeeButton.Get(), Manage().upgradeBusinessButton.Get(), Manage().newLocationButton.Get()}) {
        EXPECT_FALSE(button->GetInteractable());
    }
    State().BusinessesBusinessPoints.SetValue(&Lemonade(), 100);
    // Forced usable so that the press reaches the purchase code, which has to cope without rows by
    // itself.
    Manage().upgradeBusinessButton->SetInteractable(true);
    Manage().upgradeBusinessButton->Press();
    EXPECT_EQ(State().BusinessesLevels.GetValue(&Lemonade()), 1);
    EXPECT_TRUE(Tap("Screens/BusinessManageScreen/TapButton"));
    EXPECT_FALSE(parts.actionOverlay->IsActionPerforming());
    Settle(0.5);
    // Neither the forced press nor the tap may have logged this second message, which differs from
    // the one expected above.
    EXPECT_FALSE(log.Contains("has no rows"));
}

// Enough businesses that the list scrolls.
class LongBusinessListTest : public BusinessScreensTest {
protected:
    void SetUp() override {
        // Six shops after the two standard businesses make eight rows, with shop0 at index 2.
        for (int i = 0; i < 6; ++i) {
            tables.businesses.push_back(
                Testing::MakeBusiness("shop" + std::to_string(i), BigRational(5), 30, BigRational(900000)));
        }
        BusinessScreensTest::SetUp();
    }
    float Scroll() { return List().scrollView->GetContent()->GetAnchoredPosition().y; }
};

TEST_F(LongBusinessListTest, ANewBusinessMarkScrollsItsRowIntoTheMiddleOnce) {
    // Index 5 is shop3, the sixth of eight rows and far enough down to need scrolling.
    State().SetNewBusinessToCheck(&configuration->Businesses()[5]);
    List().Open();
    Settle(0.5);
    const float centred = Scroll();
    EXPECT_GT(centred, 0.0f);
    EXPECT_EQ(State().NewBusinessToCheck, nullptr);

    // Put back to the top by hand, so that centring the row a second time would show as an offset
    // other than 0.
    List().scrollView->GetContent()->SetAnchoredPosition({0.0f, 0.0f});
    Tap("BottomBar/Panel/Work");
    Settle(0.5);
    List().Open();
    Settle(0.5);
    EXPECT_EQ(Scroll(), 0.0f); // the mark is gone, so the list stays where it was
}
