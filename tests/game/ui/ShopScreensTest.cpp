/*
 * Drives the four shop screens inside the whole game interface and checks what a press on a row
 * does to the game state, the row's texts and the shared warning label. A test writes money,
 * storage or levels straight into the state, opens a shop through its tab or directly, and then
 * presses buttons. Such a write reaches the rows when UpdateUI runs, when a press redraws them, or
 * when the open screen notices it in a later frame. Several tests use that gap to press a row that
 * still looks affordable. Expected prices follow from the configured tables, for example bread at
 * $4 and a novel at $40.
 */
#include "InterfaceSceneFixture.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/haptics/RecordingHapticsBackend.hpp"
#include "engine/haptics/ScopedHapticsRecording.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/ui/HideableTabsSwitcher.hpp"
#include "game/ui/MainUI.hpp"
#include "game/ui/ShopBooksScreen.hpp"
#include "game/ui/ShopFoodScreen.hpp"
#include "game/ui/ShopFurnitureScreen.hpp"
#include "game/ui/ShopTransportScreen.hpp"
#include "game/ui/StatusNotification.hpp"
#include "game/ui/WorkScreen.hpp"

#include <string>
#include <vector>

namespace {

using namespace Quelt;

// The accessors reach through parts and gameplay from the base fixture, so they return live
// objects of the running game, and a change made through State() is a change to the game itself.
// No shop is open when a test body begins.
class ShopScreensTest : public Testing::InterfaceSceneTest {
protected:
    void SetUp() override {
        StartGame();
        Settle(0.5);
    }
    ShopFoodScreen& Food() { return *parts.mainUI->shopFoodScreen; }
    ShopBooksScreen& Books() { return *parts.mainUI->shopBooksScreen; }
    ShopTransportScreen& Transport() { return *parts.mainUI->shopTransportScreen; }
    ShopFurnitureScreen& Furniture() { return *parts.mainUI->shopFurnitureScreen; }
    GameState& State() { return gameplay->GameState(); }
    // The index is the row number of the food shop, so FoodItems()[1] and FoodData(1) are the same
    // food. Tests pass the address of this entry to the food storage, so it has to be the
    // configuration's own object and not a copy. An index past the table throws instead of reading
    // beyond it.
    const Quelt::Food& FoodData(std::size_t index) { return configuration->Foods().at(index); }

    // The feedback text shown since the last call, emptied for the next press.
    std::string TakeWarning() {
        // One label serves all the refusals. Without the clearing, the text of an earlier refusal
        // would satisfy a later check even if the later press showed nothing. The text is copied
        // first, because the label is emptied before the function returns.
        Engine::RichTextLabel& label = *parts.statusWarnings->universalWarning->textField;
        std::string text = label.GetText();
        label.SetText("");
        return text;
    }
    static std::string Caption(ShopItem& row) { return row.buttonTextField->GetText(); }
    // Opens a shop without going through the bottom bar or the tabs. The last step throws away any
    // text that appeared up to then, so a test's first TakeWarning reports only what its own
    // presses caused.
    void Open(ShopScreen& shop) {
        shop.Open();
        Settle(0.5);
        TakeWarning();
    }

    // As a member it is constructed before SetUp runs, so it also records the start of the game
    // and the opening of a shop. A check for an empty list therefore covers more than the last
    // press.
    Engine::ScopedHapticsRecording haptics;
};

TEST_F(ShopScreensTest, TheShopButtonOpensTheFoodShopAndTheTabsSlideBetweenTheFour) {
    for (ShopScreen* shop : std::vector<ShopScreen*>{&Food(), &Books(), &Transport(), &Furniture()}) {
        EXPECT_EQ(shop->IsOpened(), false);
    }
    EXPECT_TRUE(Tap("BottomBar/Panel/Shop"));
    Settle(0.5);
    EXPECT_EQ(Food().IsOpened(), true);
    EXPECT_TRUE(Get("Screens/ShopTabs").IsActiveSelf());

    // The food shop is open when the loop starts and its tab comes last, so the loop enters and
    // leaves each of the four shops once. The step back to food shows that a screen can be opened
    // again after it was hidden.
    const struct {
        const char* tab;
        ShopScreen* shop;
    } tabs[] = {
        {"FurnitureTab", &Furniture()}, {"BooksTab", &Books()}, {"TransportTab", &Transport()}, {"FoodTab", &Food()}};
    ShopScreen* previous = &Food();
    for (const auto& tab : tabs) {
        EXPECT_TRUE(Tap(std::string("Screens/ShopTabs/") + tab.tab)) << tab.tab;
        Settle(0.5);
        EXPECT_EQ(tab.shop->IsOpened(), true) << tab.tab;
        EXPECT_EQ(previous->IsOpened(), false) << tab.tab;
        // Closed and inactive are separate conditions. A screen could report itself closed and
        // still be active in the scene, so both are checked once the wait is over.
        EXPECT_FALSE(previous->GetSceneObject().IsActiveSelf()) << tab.tab;
        previous = tab.shop;
    }

    // Another main screen hides the shop row again.
    EXPECT_TRUE(Tap("BottomBar/Panel/Work"));
    Settle(0.5);
    // The loop ended on the food tab, so food is the shop that the work screen has to close.
    EXPECT_EQ(Food().IsOpened(), false);
    EXPECT_FALSE(Get("Screens/ShopTabs").IsActiveSelf());
}

// The home screen leads straight to the furniture shop, the fridge to the food shop.
TEST_F(ShopScreensTest, AShopOpenedFromAnotherScreenSelectsItsTabAndTheShopButton) {
    // The work screen comes first so that there is a screen to close and a selected button to
    // clear. The shop is then opened by a direct call, so the marks on the tab and on the bottom
    // bar have to follow from Open and not from a tap.
    Tap("BottomBar/Panel/Work");
    Settle(0.5);
    Furniture().Open();
    Settle(0.5);
    EXPECT_EQ(Furniture().IsOpened(), true);
    EXPECT_EQ(parts.mainUI->workScreen->IsOpened(), false);
    EXPECT_TRUE(Get("Screens/ShopTabs").IsActiveSelf());
    EXPECT_TRUE(Get("Screens/ShopTabs/FurnitureTab/Selected").IsActiveSelf());
    EXPECT_FALSE(Get("Screens/ShopTabs/FoodTab/Selected").IsActiveSelf());
    EXPECT_TRUE(Get("BottomBar/Panel/Shop/Selected").IsActiveSelf());
    EXPECT_FALSE(Get("BottomBar/Panel/Work/Selected").IsActiveSelf());
}

TEST_F(ShopScreensTest, AFoodRowShowsItsItemAndAPressBuysOneIntoTheFridge) {
    // With $20 and bread at $4 one purchase leaves $16. The amount per press is still x1, as the
    // mode button's caption confirms below.
    State().Money = BigRational(20);
    Open(Food());
    const std::vector<ShopItem*> rows = Food().FoodItems();
    // A fatal check, because the rows are indexed below and a shorter list would be read out of
    // bounds.
    ASSERT_EQ(rows.size(), 3u);
    ShopItem& bread = *rows[1];
    EXPECT_EQ(bread.nameTextField->GetText(), "Bread Roll");
    EXPECT_EQ(bread.descriptionTextField->GetText(), FoodData(1).GetDescription());
    EXPECT_EQ(bread.stockTextField->GetText(), "Stock: 0");
    EXPECT_EQ(Caption(bread), "$4");
    EXPECT_NE(bread.BuyButtonRect(), nullptr);
    EXPECT_EQ(Food().fridgeCapacityText->GetText(), "Fridge capacity 0/10");
    EXPECT_EQ(Food().changeBuyModeButtonTextField->GetText(), "x1");

    int bought = 0;
    // The lambda refers to the local counter, so the event must not be raised after the test body
    // has returned.
    Food().OnFoodBought().Subscribe([&] { ++bought; });
    Engine::ParticleSystem& burst = *bread.buyParticlesSpawner->particleSystem;
    // Checked before the press, so that the same check afterwards can only be met by the purchase.
    EXPECT_FALSE(burst.IsPlaying());
    bread.buyButton->Press();
    EXPECT_EQ(bought, 1);
    EXPECT_TRUE(burst.IsPlaying()) << "the buy effect plays";
    EXPECT_EQ(State().Money, BigRational(16));
    EXPECT_EQ(State().FoodStorage.GetAmount(&FoodData(1)), 1);
    EXPECT_EQ(bread.stockTextField->GetText(), "Stock: 1");
    EXPECT_EQ(Food().fridgeCapacityText->GetText(), "Fridge capacity 1/10");
    EXPECT_EQ(TakeWarning(), "");
    EXPECT_TRUE(haptics.Recorder().Presets().empty()) << "the shops play no haptic of their own";
}

TEST_F(ShopScreensTest, TheModeButtonStepsThroughTheBuyAmountsAndWraps) {
    Open(Food());
    // The shop starts at x1, so the first press already gives x10, and the fourth press shows the
    // step after the wrap. "All" is the largest int used as an amount, which money and free space
    // then cut down.
    const char* labels[] = {"x10", "All", "x1", "x10"};
    const int amounts[] = {10, 2147483647, 1, 10};
    for (int i = 0; i < 4; ++i) {
        Food().changeBuyModeButton->Press();
        EXPECT_EQ(Food().changeBuyModeButtonTextField->GetText(), labels[i]);
        EXPECT_EQ(Food().AmountToBuyPerPress(), amounts[i]);
    }
    // The order matters as well as the values, since the mode button steps through the list from
    // front to back.
    EXPECT_EQ(Food().GetBuyModes(), (std::vector<int>{1, 10, 2147483647}));
    EXPECT_EQ(Books().GetBuyModes(), Food().GetBuyModes());
}

// An amount of nothing per press would buy nothing and still count as a purchase.
TEST_F(ShopScreensTest, ABuyAmountBelowOneBuysOne) {
    State().Money = BigRational(100);
    Open(Food());
    int bought = 0;
    Food().OnFoodBought().Subscribe([&] { ++bought; });
    for (int amount : {0, -5}) {
        // A new capture in each round, so the error logged for 0 cannot satisfy the check for -5.
        Engine::LogCapture log;
        Food().SetBuyAmount(amount);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "per press")) << amount;
        EXPECT_EQ(Food().changeBuyModeButtonTextField->GetText(), "x1");
    }
    // The last rejected amount was -5, yet the press buys one bread: $100 becomes $96 and one
    // purchase is reported.
    Food().FoodItems()[1]->buyButton->Press();
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(State().FoodStorage.GetAmount(&FoodData(1)), 1);
    EXPECT_EQ(State().Money, BigRational(96));
}

TEST_F(ShopScreensTest, BuyingAllTakesAsManyAsMoneyAndSpaceAllowAtTheirPrice) {
    Open(Food());
    Food().SetBuyAmount(2147483647);
    const struct {
        int money;
        int stored;
        int expectedBought;
    } cases[] = {
        {25, 0, 6},   // money limits: 6 bread for 24
        {1000, 3, 7}, // the fridge limits: 7 free places
        {4, 9, 1},    // exactly one of each left
    };
    for (const auto& c : cases) {
        // A round inherits the storage of the one before it. The first leaves 6 breads and the
        // second wants to start with 3, so the old stock is taken out before the new amount goes
        // in.
        State().FoodStorage.Remove(&FoodData(1), State().FoodStorage.GetAmount(&FoodData(1)));
        State().FoodStorage.Add(&FoodData(1), c.stored);
        State().Money = BigRational(c.money);
        // The first case ends with $1, which greys out the bread row. The redraw makes the button
        // pressable again for the $1000 of the next case.
        Food().UpdateUI();
        Food().FoodItems()[1]->buyButton->Press();
        EXPECT_EQ(State().FoodStorage.GetAmount(&FoodData(1)), c.stored + c.expectedBought) << c.money;
        // Only the breads that were really taken are paid for: 25 - 24 leaves 1, 1000 - 28 leaves
        // 972, and 4 - 4 leaves 0.
        EXPECT_EQ(State().Money, BigRational(c.money - 4 * c.expectedBought)) << c.money;
    }
}

// A press can come after the money changed and before the rows were redrawn, while the button
// still shows as pressable: the press asks the rules again.
TEST_F(ShopScreensTest, RefusalsShowOneTextAndChangeNothing) {
    State().Money = BigRational(100);
    Open(Food());
    int bought = 0;
    Food().OnFoodBought().Subscribe([&] { ++bought; });
    ShopItem& salad = *Food().FoodItems()[2];

    // The rows were drawn with $100 and are not redrawn here, so the salad button still accepts a
    // press although $9 is below its price.
    State().Money = BigRational(9);
    salad.buyButton->Press();
    EXPECT_EQ(TakeWarning(), "Not enough money!");
    EXPECT_FALSE(salad.buyParticlesSpawner->particleSystem->IsPlaying()) << "a refusal plays no buy effect";
    EXPECT_EQ(State().Money, BigRational(9));
    EXPECT_TRUE(salad.IsDisabled()) << "the press redraws the rows";

    // A full fridge with money left: the space is what is missing.
    State().Money = BigRational(100);
    // Ten pieces fill the fridge's ten places. They are bread, so the salad's own amount stays at
    // 0 and shows below that nothing was added.
    State().FoodStorage.Add(&FoodData(1), 10);
    Food().UpdateUI();
    EXPECT_FALSE(salad.IsDisabled()) << "a full fridge does not grey out the row";
    salad.buyButton->Press();
    EXPECT_EQ(TakeWarning(), "No space in fridge!");
    EXPECT_EQ(State().Money, BigRational(100));
    EXPECT_EQ(State().FoodStorage.GetAmount(&FoodData(2)), 0);

    // Neither money nor space: money is named first.
    State().Money = BigRational(0);
    // The row was last drawn with $100, so the press goes through and meets an empty purse and a
    // full fridge at once. This fixes the order of the two checks.
    salad.buyButton->Press();
    EXPECT_EQ(TakeWarning(), "Not enough money!");
    // One counter covers all three refusals, so none of them may have reported a purchase.
    EXPECT_EQ(bought, 0);
}

TEST_F(ShopScreensTest, AStarvingPlayerWithoutMoneyGetsTheFirstFoodFreeWhileSpaceRemains) {
    // The free offer needs both conditions, no money and low hunger, and it applies to the first
    // food only: the bread row stays greyed out.
    State().Money = BigRational(0);
    gameplay->SetHunger(20);
    Open(Food());
    ShopItem& noodles = *Food().FoodItems()[0];
    EXPECT_EQ(Caption(noodles), "$0");
    EXPECT_FALSE(noodles.IsDisabled());
    EXPECT_TRUE(Food().FoodItems()[1]->IsDisabled());
    // At a price of zero money sets no limit to "All", so only the fridge does: ten free places
    // give ten noodles and the money stays at 0.
    Food().SetBuyAmount(2147483647);
    noodles.buyButton->Press();
    EXPECT_EQ(State().FoodStorage.GetAmount(&FoodData(0)), 10);
    EXPECT_EQ(State().Money, BigRational(0));
    // The noodles are still free, so money is no obstacle and the full fridge is the reason named,
    // even with $0 in hand.
    noodles.buyButton->Press();
    EXPECT_EQ(TakeWarning(), "No space in fridge!");

    // Fed again, the noodles cost their price once more.
    gameplay->SetHunger(80);
    // Raising the hunger value does not change the row by itself at this point, so the redraw is
    // asked for. With $0 against a price of $1 the row is then greyed out.
    Food().UpdateUI();
    EXPECT_EQ(Caption(noodles), "$1");
    EXPECT_TRUE(noodles.IsDisabled());
}

TEST_F(ShopScreensTest, RowsGreyOutAndComeBackAsMoneyCrossesTheirPrice) {
    State().Money = BigRational(3);
    Open(Food());
    ShopItem& bread = *Food().FoodItems()[1];
    EXPECT_TRUE(bread.IsDisabled());
    EXPECT_FALSE(bread.buyButton->GetInteractable());
    Engine::InterfaceImage* face = bread.buyButton->GetSceneObject().GetComponent<Engine::InterfaceImage>();
    ASSERT_NE(face, nullptr);
    // The grey look is a sprite laid over the button's own picture. When the row comes back the
    // override has to be cleared to null, which brings back the normal picture.
    EXPECT_EQ(face->GetOverrideSprite(), bread.disabledButtonSprite);

    // The rules pay; the screen notices the change after the frame.
    gameplay->EarnJobMoney(BigRational(1));
    Settle(0.1);
    // $3 plus $1 is exactly the price of $4, so having just enough counts as affordable.
    EXPECT_FALSE(bread.IsDisabled());
    EXPECT_TRUE(bread.buyButton->GetInteractable());
    EXPECT_EQ(face->GetOverrideSprite(), nullptr);
}

TEST_F(ShopScreensTest, TheBookShopBuysOntoTheShelfAndRefusesWithoutMoneyOrSpace) {
    State().Money = BigRational(100);
    Open(Books());
    ShopItem& novel = *Books().BookItems().at(0);
    EXPECT_EQ(novel.nameTextField->GetText(), "Novel");
    EXPECT_EQ(Caption(novel), "$40");
    // The book storage is asked with the address of the configuration's entry, so this has to stay
    // a reference.
    const Book& book = configuration->Books()[0];

    // No shelf bought yet: there is no place for a book.
    novel.buyButton->Press();
    EXPECT_EQ(TakeWarning(), "No space in bookshelf!");
    EXPECT_EQ(State().Money, BigRational(100));

    State().BookshelfLevel = 1; // three places
    // The level was raised without a redraw, so the press has to work out the free places at that
    // moment.
    novel.buyButton->Press();
    EXPECT_EQ(State().BooksStorage.GetAmount(&book), 1);
    EXPECT_EQ(State().Money, BigRational(60));
    EXPECT_EQ(novel.stockTextField->GetText(), "Stock: 1");

    // With $60 and a price of $40 "All" comes to one book, although the shelf has two places left.
    // The remaining $20 greys out the row.
    Books().SetBuyAmount(2147483647);
    novel.buyButton->Press(); // one more is all the money buys
    EXPECT_EQ(State().BooksStorage.GetAmount(&book), 2);
    EXPECT_EQ(State().Money, BigRational(20));
    EXPECT_TRUE(novel.IsDisabled());

    State().Money = BigRational(1000);
    // The row was greyed out at $20, so without this redraw the next press would meet a disabled
    // button.
    Books().UpdateUI();
    novel.buyButton->Press(); // fills the shelf's last place
    // The press before it took only one book, for $40, because one place was left. This one finds
    // the shelf full, so the money stays at $960.
    novel.buyButton->Press();
    EXPECT_EQ(TakeWarning(), "No space in bookshelf!");
    EXPECT_EQ(State().BooksStorage.GetAmount(&book), 3);
    EXPECT_EQ(State().Money, BigRational(960));

    State().Money = BigRational(39);
    // The shelf is still full and $39 is one short of the price, so both reasons apply and money
    // is again the one named.
    novel.buyButton->Press();
    EXPECT_EQ(TakeWarning(), "Not enough money!");
}

TEST_F(ShopScreensTest, ATransportIsBoughtOnceAndAnUnaffordableOwnedOneNamesTheMoney) {
    State().Money = BigRational(700);
    Open(Transport());
    ShopItem& skateboard = *Transport().TransportItems().at(0);
    ShopItem& bicycle = *Transport().TransportItems().at(1);
    EXPECT_EQ(skateboard.stockTextField->GetText(), "Stock: 0");
    // $700 covers the skateboard at $600 but not the bicycle at $2000.
    EXPECT_TRUE(bicycle.IsDisabled());
    skateboard.buyButton->Press();
    EXPECT_TRUE(State().OwnsTransport(&configuration->Transports()[0]));
    EXPECT_EQ(State().Money, BigRational(100));
    EXPECT_EQ(skateboard.stockTextField->GetText(), "Stock: 1");
    // The row is grey because $100 is below the price, not because the board is owned. It becomes
    // pressable again below as soon as there is money.
    EXPECT_TRUE(skateboard.IsDisabled());

    // Rich again, the owned board is refused as owned; the bicycle is bought.
    State().Money = BigRational(5000);
    // No UpdateUI here: the open screen has to notice the new amount by itself.
    Settle(0.1);
    EXPECT_FALSE(skateboard.IsDisabled());
    skateboard.buyButton->Press();
    EXPECT_EQ(TakeWarning(), "Already owned!");
    EXPECT_EQ(State().Money, BigRational(5000));
    bicycle.buyButton->Press();
    EXPECT_EQ(State().Money, BigRational(3000));

    // Owned and no longer affordable: the money is named, not the ownership.
    State().Money = BigRational(10);
    // The row was last drawn with $3000 left and is still pressable. The money check comes before
    // the ownership check, so the answer differs from the one given at $5000.
    skateboard.buyButton->Press();
    EXPECT_EQ(TakeWarning(), "Not enough money!");
}

TEST_F(ShopScreensTest, TheFurnitureShopListsTheSixPiecesAndABoughtPieceOffersItsUpgrade) {
    State().Money = BigRational(1000);
    Open(Furniture());
    const std::vector<FurnitureItem*> rows = Furniture().FurnitureItems();
    // A fatal check, since the tests reach the pieces by position: 1 is the fridge, 2 the
    // bookshelf and 4 the dumbbell.
    ASSERT_EQ(rows.size(), 6u);
    std::vector<std::string> names;
    for (FurnitureItem* row : rows) {
        names.push_back(row->nameTextField->GetText());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Bed", "Fridge", "Bookshelf", "Barbell", "Dumbbell", "Boxing bag"}));

    FurnitureItem& shelf = *rows[2];
    EXPECT_EQ(shelf.levelTextField->GetText(), "Level 0");
    EXPECT_EQ(shelf.buttonTextField->GetText(), "Buy\n$250");
    Engine::ParticleSystem& burst = *shelf.buyParticlesSpawner->particleSystem;
    // Level 0 becomes level 1 for $250, which leaves $750. The same row then changes its caption
    // from buying to upgrading and shows the next price.
    shelf.buyButton->Press();
    EXPECT_EQ(State().BookshelfLevel.Value(), 1);
    EXPECT_EQ(State().Money, BigRational(750));
    EXPECT_TRUE(burst.IsPlaying());
    EXPECT_EQ(shelf.levelTextField->GetText(), "Level 1");
    EXPECT_EQ(shelf.buttonTextField->GetText(), "Upgrade\n$600");
    EXPECT_EQ(shelf.descriptionTextField->GetText(), "Holds 3 books.");

    // The fridge upgrade costs 120: with less, the press is refused and nothing changes.
    Settle(1.0); // the burst ends
    State().Money = BigRational(100);
    Furniture().UpdateUI();
    FurnitureItem& fridge = *rows[1];
    EXPECT_FALSE(fridge.buyButton->GetInteractable());
    fridge.buyButton->SetInteractable(true); // a press that slips past the greyed button
    fridge.buyButton->Press();
    EXPECT_EQ(TakeWarning(), "Not enough money!");
    EXPECT_EQ(State().FridgeLevel.Value(), 1);
    EXPECT_EQ(State().Money, BigRational(100));
    EXPECT_FALSE(burst.IsPlaying()) << "a refused upgrade plays no buy effect";
}

// The dumbbell's second level asks for a full energy and hunger bar beyond the first stat row.
class ShopStationsTest : public ShopScreensTest {
protected:
    void SetUp() override {
        // This has to come before the base SetUp, which starts the game with these tables. Entry 1
        // holds the costs of a station's second level.
        tables.stations[1].HungerCost = 105;
        ShopScreensTest::SetUp();
    }
};

TEST_F(ShopStationsTest, AStationNeedingMoreStaminaAndResilienceListsBothRequirements) {
    State().Money = BigRational(1000);
    // At level 1 the next step is the second level, whose costs were raised above. The money is
    // ample, so only the requirements can refuse the press.
    State().StaminaTrainStationLevel = 1;
    Open(Furniture());
    FurnitureItem& dumbbell = *Furniture().FurnitureItems().at(4);
    dumbbell.buyButton->Press();
    // All unmet requirements are gathered into one text, each ending in a line break, instead of
    // stopping at the first.
    EXPECT_EQ(TakeWarning(), "Requires 1 Stamina\nRequires 1 Resilience\n");
    EXPECT_EQ(State().StaminaTrainStationLevel.Value(), 1);
    EXPECT_EQ(State().Money, BigRational(1000));
}

TEST_F(ShopScreensTest, SpawningAgainReplacesTheBuyCallbacks) {
    State().Money = BigRational(1000);
    Open(Food());
    // The rows exist already, so this builds them a second time. If the old callback stayed
    // attached, one press would buy two breads and leave $992 instead of $996. The rows are
    // fetched again afterwards and not kept from before.
    Food().SpawnShopItems();
    Furniture().SpawnShopItems();
    Food().FoodItems()[1]->buyButton->Press();
    EXPECT_EQ(State().FoodStorage.GetAmount(&FoodData(1)), 1);
    EXPECT_EQ(State().Money, BigRational(996));
    Open(Furniture());
    Furniture().FurnitureItems()[2]->buyButton->Press();
    EXPECT_EQ(State().BookshelfLevel.Value(), 1);
    // 996 - 250 leaves 746. A callback that ran twice would also pay $600 for level 2 and leave
    // $146.
    EXPECT_EQ(State().Money, BigRational(746));
}

TEST_F(ShopScreensTest, TheTutorialCanFreezeTheFoodList) {
    Open(Food());
    Food().DisableScrolling();
    EXPECT_FALSE(Food().scrollView->IsEnabled());
    Food().EnableScrolling();
    EXPECT_TRUE(Food().scrollView->IsEnabled());
}

// The test tables end at bed, fridge and bookshelf level 2 and station level 3.
TEST_F(ShopScreensTest, APieceAtItsLastLevelSaysSoAndAPressBuysNothing) {
    // Far more money than an upgrade needs, so that a refusal can only come from the level.
    State().Money = BigRational(100000);
    State().SetBedLevel(2);
    State().FridgeLevel.SetValue(2);
    State().BookshelfLevel.SetValue(7); // an older save past the table counts as the top
    State().VitalityTrainStationLevel.SetValue(3);
    State().StaminaTrainStationLevel.SetValue(3);
    State().ResilienceTrainStationLevel.SetValue(3);
    // The stats are raised too, so that an unmet requirement cannot be the reason for a refusal.
    State().Stamina().SetValue(3);
    State().Resilience().SetValue(3);
    Open(Furniture());
    Engine::ParticleSystem& burst = *Furniture().FurnitureItems()[0]->buyParticlesSpawner->particleSystem;
    // In row order: bed, fridge, bookshelf, barbell, dumbbell, boxing bag. The bookshelf shows its
    // stored 7 and is not cut back to the table's last level.
    const int levels[] = {2, 2, 7, 3, 3, 3};
    const std::vector<FurnitureItem*> rows = Furniture().FurnitureItems();
    ASSERT_EQ(rows.size(), 6u);
    // The definitions and the rows share one order, so index i names the same piece in both. The
    // warning is taken in every round, so each piece has to produce its own text.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        FurnitureItem& row = *rows[i];
        SCOPED_TRACE(row.nameTextField->GetText());
        EXPECT_EQ(row.buttonTextField->GetText(), FurnitureItem::MaxLevelText);
        EXPECT_EQ(row.levelTextField->GetText(), "Level " + std::to_string(levels[i]));
        EXPECT_TRUE(row.buyButton->GetInteractable()) << "a press tells why nothing is bought";
        // The rows below the viewport are parked by the baked list, so the handler is asked directly.
        EXPECT_FALSE(Furniture().ItemDefinitions()[i].upgrade());
        EXPECT_EQ(TakeWarning(), MainUI::MaxLevelReachedText);
    }
    rows[0]->buyButton->Press();
    EXPECT_EQ(TakeWarning(), MainUI::MaxLevelReachedText);
    EXPECT_EQ(rows[0]->levelTextField->GetText(), "Level 2");
    EXPECT_EQ(State().Money, BigRational(100000));
    EXPECT_EQ(State().BedLevel, 2);
    EXPECT_EQ(State().BookshelfLevel.Value(), 7);
    EXPECT_EQ(State().ResilienceTrainStationLevel.Value(), 3);
    EXPECT_FALSE(burst.IsPlaying());

    // One level below the top the row offers its last upgrade, and after it says so.
    State().FridgeLevel.SetValue(1);
    // The fridge was set back by hand, so its row still shows the last-level text until it is
    // redrawn.
    Furniture().UpdateUI();
    EXPECT_EQ(rows[1]->buttonTextField->GetText(), "Upgrade\n$120");
    rows[1]->buyButton->Press();
    EXPECT_EQ(State().FridgeLevel.Value(), 2);
    EXPECT_EQ(State().Money, BigRational(100000 - 120));
    EXPECT_EQ(rows[1]->buttonTextField->GetText(), FurnitureItem::MaxLevelText);
}

} // namespace
