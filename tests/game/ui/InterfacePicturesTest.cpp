#include "HomeScreensFixture.hpp"
#include "InterfaceSceneFixture.hpp"
#include "ManualTask.hpp"
#include "engine/ui/OnScreenKeyboard.hpp"
#include "engine/ui/ScrollView.hpp"
#include "game/casino/BlackjackTestDeck.hpp"
#include "game/casino/CasinoBlackJackScreen.hpp"
#include "game/tutorial/CoreLoopTutorialSegment.hpp"
#include "game/ui/CasinoScreen.hpp"
#include "game/ui/DebugUI.hpp"
#include "game/ui/EducationScreen.hpp"
#include "game/ui/FridgeScreen.hpp"
#include "game/ui/HomeScreen.hpp"
#include "game/ui/JobsScreen.hpp"
#include "game/ui/LoadingScreen.hpp"
#include "game/ui/MainUI.hpp"
#include "game/ui/PrivacyPolicyPopup.hpp"

#include <cstdlib>
#include <filesystem>
#include <set>

namespace {

using namespace Quelt;

// A drawn frame is far from blank: many colours, and most pixels differ from the first one.
void ExpectRichPicture(const Engine::Image& image, const std::string& path) {
    std::set<std::uint32_t> colours;
    int differing = 0;
    const std::uint32_t first = image.Get(0, 0);
    for (int y = 0; y < image.Height(); y += 2) {
        for (int x = 0; x < image.Width(); x += 2) {
            const std::uint32_t pixel = image.Get(x, y);
            colours.insert(pixel);
            differing += pixel != first ? 1 : 0;
        }
    }
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_GT(colours.size(), 200u) << path;
    EXPECT_GT(differing, image.Width() * image.Height() / 40) << path;
}

// Draws the current frame, keeps it under the test output as NAME and checks it is far from blank.
template <class Fixture> class PicturesOf : public Fixture {
protected:
    Engine::Image Picture(const std::string& name) {
        Engine::Image image = this->Render();
        ExpectRichPicture(image, this->Save(image, name));
        return image;
    }
};

class InterfacePicturesTest : public PicturesOf<Testing::InterfaceSceneTest> {};

TEST_F(InterfacePicturesTest, EveryPartOfTheFrameDrawsToAPicture) {
    parts.loadingScreen->Show();
    driver.RunSeconds(1.2);
    Picture("loading.png");

    parts.privacyPolicyPopup->Open(nullptr);
    Settle(0.5);
    Picture("privacy.png");
    parts.privacyPolicyPopup->Close();
    parts.loadingScreen->Hide();

    // A level that opens one job and one education, and deaths that cost money.
    tables.jobs[1].EducationsRequirements.clear();
    tables.educations[1].RequiredLevel = 3;
    tables.educations[1].RequiredIntelligence = 0;
    tables.educations[0].Icon = "\xF0\x9F\x8D\xB3";         // cooking
    tables.educations[0].Degrees[1].MoneyCost = 100000;     // the widest cost the game data has
    tables.educations[1].Icon = "\xE2\x9A\x96\xEF\xB8\x8F"; // scales
    Education medicine{"medicine", "Medicine", "\xF0\x9F\xA9\xBA", 8, {{80, 40, 6, 4}}};
    medicine.RequiredIntelligence = 4;
    medicine.RequiredVitality = 12;
    medicine.RequiredStamina = 10;
    medicine.RequiredResilience = 6;
    tables.educations.push_back(medicine);
    tables.general.DeathPenaltySafeLevels = 2;
    Job chef = tables.jobs[1];
    chef.ID = "chef";
    chef.Name = "Head Chef";
    chef.Icon = "\xF0\x9F\x8D\xB2";
    chef.RequiredLevel = 8;
    chef.RequiredCharisma = 3;
    tables.jobs.push_back(chef);
    const auto present = [](const Business& from, std::string name, std::string icon) {
        return Business(from.ID(), std::move(name), std::move(icon), from.EarningsPerEmployee(),
                        from.LevelRequirement(), from.Levels(), from.EmployeesDatas(), from.LocationsDatas(),
                        {0, 0, 0, 3, 2});
    };
    tables.businesses[0] = present(tables.businesses[0], "Lemonade Stand", "\xF0\x9F\x8D\x8B");
    tables.businesses[1] = present(tables.businesses[1], "Food Truck", "\xF0\x9F\x9A\x9A");
    StartGame();
    GameState& state = gameplay->GameState();
    state.Money = BigRational(12450);
    state.SetLevel(4);
    state.SetExperience(200);
    gameplay->SetHealth(82);
    gameplay->SetEnergy(35);
    gameplay->SetHunger(9);
    Settle(1.2);
    Tap("TopBar/Panel/Achievements");
    Settle(0.3);
    Picture("overlay.png");

    parts.mainUI->OpenLevelUpPopup(3);
    Settle(0.45);
    Picture("level_up.png");
    Tap("Popups/LevelUpPopup/Panel/Close");

    gameplay->DecreaseHealth(1000);
    Settle(0.6);
    Picture("death.png");
    Tap("Popups/DeathPopup/Panel/Continue");
    Settle(0.6);

    Tap("TopBar/Panel/Settings");
    Settle(0.6);
    Picture("settings.png");
    Tap("Popups/SettingsPopup/Panel/Close");
    Settle(0.5);

    Tap("BottomBar/Panel/Work");
    Settle(0.5);
    Tap("Screens/WorkScreen/TapButton");
    Settle(0.5);
    Picture("work.png");
    Settle(1.5);

    Tap("Screens/WorkTabs/JobsTab");
    Settle(0.5);
    Picture("jobs.png");

    // The school: one education under way, one completed, one locked; then the first one's study
    // screen mid-tap.
    const Education& culinary = configuration->Educations()[0];
    state.EducationsDegreeLevels.SetValue(&configuration->Educations()[1], 1);
    state.EducationsStartedState.SetValue(&culinary, true);
    state.EducationsDegreeLevels.SetValue(&culinary, 1);
    state.EducationsExperiences.SetValue(&culinary, 7);
    gameplay->SetEnergy(35);
    state.Money = BigRational(250000);
    Tap("BottomBar/Panel/Education");
    Settle(0.5);
    Picture("education.png");
    parts.mainUI->educationScreen->EducationItems().at(0)->button->Press();
    Settle(0.5);
    Tap("Screens/StudyScreen/TapButton");
    Settle(0.7);
    Picture("study.png");
    Settle(1.5);

    // The casino: its list, the bet screen, the table in the middle of a round and the result.
    using namespace Quelt::Casino;
    using BlackjackTest::C;
    parts.mainUI->casinoBlackJackScreen->gameFactory = [] {
        auto game = std::make_shared<BlackjackGame>(3);
        BlackjackTest::StackDeck(*game, {C(CardRank::Seven, CardSuit::Hearts), C(CardRank::King, CardSuit::Spades),
                                         C(CardRank::Ace, CardSuit::Clubs), C(CardRank::Six, CardSuit::Diamonds),
                                         C(CardRank::Two, CardSuit::Spades), C(CardRank::Ten, CardSuit::Hearts)});
        return game;
    };
    Tap("BottomBar/Panel/Work");
    Settle(0.5);
    Tap("Screens/WorkTabs/CasinoTab");
    Settle(0.5);
    Picture("casino.png");
    Tap("Screens/CasinoScreen/GameSelection/List/Content/BlackJack/Play");
    Settle(0.5);
    Tap("Screens/CasinoScreen/BetScreen/Panel/Amounts/Amount3");
    Settle(0.2);
    ASSERT_NE(Engine::OnScreenKeyboard::Current(), nullptr) << "the Input amount opens the number pad";
    Engine::OnScreenKeyboard::Current()->Type("25");
    Settle(0.2);
    Picture("casino_bet_typing.png");
    Engine::OnScreenKeyboard::Current()->Cancel();
    Settle(0.1);
    Tap("Screens/CasinoScreen/BetScreen/Panel/Amounts/Amount2");
    Settle(0.2);
    Picture("casino_bet.png");
    Tap("Screens/CasinoScreen/BetScreen/Panel/Deal");
    Settle(1.6);
    Tap("Screens/CasinoScreen/BlackJackScreen/Hit");
    Settle(0.5);
    Picture("casino_table.png");
    Tap("Screens/CasinoScreen/BlackJackScreen/Stand");
    Settle(1.5);
    Picture("casino_result.png");
}

// The debug panel over a game under way.
TEST_F(InterfacePicturesTest, TheDebugPanelDrawsToAPicture) {
    StartGame();
    GameState& state = gameplay->GameState();
    state.Money = BigRational("12450.75");
    state.SetLevel(4);
    state.SetExperience(200);
    gameplay->SetEnergy(35);
    parts.mainUI->debugUI->Open();
    Settle(0.5);
    Picture("debug_panel.png");

    // The developer objects switched on: the frame counter and the top-bar exercise.
    parts.mainUI->debugUI->Close();
    Get("DebugTools").SetActive(true);
    driver.RunFrame();
    Get("DebugTools/FPSCounter").SetActive(true);
    Settle(2.5);
    Picture("debug_tools.png");
}

// The business list with one business running and one still out of reach, its manage screen
// mid-tap, and the statistics screen.
TEST_F(InterfacePicturesTest, TheBusinessScreensAndTheStatisticsDrawToPictures) {
    const auto present = [](const Business& from, std::string name, std::string icon) {
        return Business(from.ID(), std::move(name), std::move(icon), from.EarningsPerEmployee(),
                        from.LevelRequirement(), from.Levels(), from.EmployeesDatas(), from.LocationsDatas(),
                        {0, 0, 0, 3, 2});
    };
    tables.businesses[0] = present(tables.businesses[0], "Lemonade Stand", "\xF0\x9F\x8D\x8B");
    tables.businesses[1] = present(tables.businesses[1], "Food Truck", "\xF0\x9F\x9A\x9A");
    StartGame();
    GameState& state = gameplay->GameState();
    state.SetLevel(4);
    state.SetExperience(200);
    gameplay->SetEnergy(35);
    Settle(1.0);
    const Business& lemonade = configuration->Businesses()[0];
    gameplay->StartBusiness(lemonade);
    gameplay->AddBusinessPoints(lemonade, 13);
    gameplay->BusinessHireEmployee(lemonade);
    state.BusinessesTotalEarned.SetValue(&lemonade, BigRational(2380));
    state.Money = BigRational(12450);
    // Reached as a player does: the bottom bar's work button, then the business tab.
    ASSERT_TRUE(Tap("BottomBar/Panel/Work"));
    Settle(0.5);
    ASSERT_TRUE(Tap("Screens/WorkTabs/BusinessTab"));
    Settle(0.5);
    Picture("business_list.png");

    ASSERT_TRUE(Get("Screens/BusinessScreen").IsActiveSelf());
    ASSERT_TRUE(Tap("Screens/BusinessScreen/List/Content/BusinessRow/Button"));
    Settle(0.5);
    ASSERT_TRUE(Get("Screens/BusinessManageScreen").IsActiveSelf());
    gameplay->SetEnergy(35);
    Tap("Screens/BusinessManageScreen/TapButton");
    Settle(0.6);
    Picture("business_manage.png");
    Settle(1.5);

    state.LifeGems = std::int64_t{7};
    gameplay->SetStatValue(gameplay->IntelligenceStat(), 3);
    gameplay->SetStatValue(gameplay->StaminaStat(), 2);
    state.EducationsDegreeLevels.SetValue(&configuration->Educations()[0], 2);
    Tap("TopBar/Panel/Avatar");
    Settle(0.5);
    Picture("stats.png");
}

// The home screens: the flat at both ends, the fridge, the bookshelf and the tasks board.
class HomePicturesTest : public PicturesOf<Testing::HomeScreensFixture> {};

TEST_F(HomePicturesTest, TheFlatItsListsAndTheTasksBoardDrawToPictures) {
    using Testing::ManualDefinition;
    tables.foods[0].Sprite = "\xF0\x9F\x8D\x9C"; // steaming bowl
    tables.foods[2].Sprite = "\xF0\x9F\xA5\x97"; // green salad
    tables.books[0].Icon = "\xF0\x9F\x93\x95";   // closed book
    StartGameWithTasks({ManualDefinition("work", TaskCategory::Easy, 3, "Work 5 shifts", 0.6f),
                        ManualDefinition("eat", TaskCategory::Medium, 8, "Eat 10 meals", 1.0f),
                        ManualDefinition("read", TaskCategory::Hard, 20, "Read 2 books to the end", 0.1f)});
    GameState& state = gameplay->GameState();
    state.Money = BigRational(3250);
    state.BookshelfLevel = 1;
    state.VitalityTrainStationLevel = 1;
    gameplay->SetHunger(8);
    const Food& noodles = configuration->Foods()[0];
    const Food& salad = configuration->Foods()[2];
    state.FoodStorage.Add(&noodles, 3);
    state.FoodStorage.Add(&salad, 2);
    state.BooksStorage.Add(&configuration->Books()[0], 1);
    HomeScreen& home = *parts.mainUI->homeScreen;
    // The furniture is laid out as the flat opens.
    Settle(0.5);
    Tap("BottomBar/Panel/Work");
    Settle(0.5);
    Tap("BottomBar/Panel/Home");
    Settle(1.0);
    Picture("home.png");

    home.scrollView->SetHorizontalNormalizedPosition(0.5f);
    Settle(0.3);
    Picture("home_middle.png");

    home.scrollView->SetHorizontalNormalizedPosition(1.0f);
    Settle(0.3);
    Picture("home_right.png");
    home.scrollView->SetHorizontalNormalizedPosition(0.0f);
    gameplay->SetEnergy(40);
    Settle(0.2);
    home.BedButton()->Press();
    Settle(0.9);
    Picture("home_sleeping.png");
    Settle(1.5);

    Tap("Screens/HomeScreen/TasksButton");
    Settle(0.6);
    Picture("tasks.png");
    Tap("TasksLayer/TasksListPopup/Board/LifeGoalsTab");
    Settle(0.3);
    Picture("life_goals.png");
    Tap("TasksLayer/TasksListPopup/Board/Close");
    Settle(0.6);

    home.FridgeButton()->Press();
    Settle(0.6);
    Picture("fridge.png");
    Tap("Screens/FridgeScreen/Header/Close");
    Settle(0.6);

    home.bookshelfButton->Press();
    Settle(0.6);
    Picture("bookshelf.png");
}

// The tutorial's second step over the jobs list: the shade, the hole around the first apply
// button, the hand and the text.
TEST_F(InterfacePicturesTest, TutorialStepDrawsItsLockHandAndText) {
    StartGame();
    Settle(1.0);
    auto segment = std::make_shared<Tutorial::CoreLoopTutorialSegment>(*parts.tutorialTools, *gameplay, *parts.mainUI);
    segment->Start();
    Settle(0.3);
    Tap("Screens");
    Tap("BottomBar/Panel/Work");
    Settle(0.8);
    Picture("tutorial.png");
}

} // namespace

namespace {

using namespace Quelt;

// The food and furniture shops, with the items' emoji and a money balance that affords some of them.
TEST_F(InterfacePicturesTest, TheShopsDrawToPictures) {
    tables.foods[0].Sprite = "\xF0\x9F\x8D\x9C"; // steaming bowl
    tables.foods[1].Sprite = "\xF0\x9F\x8D\x9E"; // bread
    tables.foods[2].Sprite = "\xF0\x9F\xA5\x97"; // green salad
    Food pizza = tables.foods[2];
    pizza.ID = "pizza";
    pizza.Name = "Pizza Slice";
    pizza.Sprite = "\xF0\x9F\x8D\x95";
    pizza.Price = BigRational(250);
    tables.foods.push_back(pizza);
    tables.books[0].Icon = "\xF0\x9F\x93\x95"; // closed book
    Book guide = tables.books[0];
    guide.ID = "guide";
    guide.Name = "Etiquette for Beginners";
    guide.RewardedIntelligence = 0;
    guide.RewardedCharisma = 1;
    guide.Price = BigRational(1500);
    tables.books.push_back(guide);
    Book muscle = tables.books[0];
    muscle.ID = "muscle";
    muscle.Name = "Mind and Muscle";
    muscle.RewardedVitality = 3;
    muscle.RewardedStamina = 3;
    muscle.RewardedResilience = 3;
    muscle.RewardedIntelligence = 0;
    muscle.RewardedCharisma = 0;
    muscle.Price = BigRational(150000);
    tables.books.push_back(muscle);
    tables.transports[0].Icon = "\xF0\x9F\x9B\xB9";
    tables.transports[1].Icon = "\xF0\x9F\x9A\xB2";
    static const Bed bed{"Cosy Bed", "\xF0\x9F\x9B\x8F\xEF\xB8\x8F"};
    parts.mainUI->bed = &bed;
    StartGame();
    GameState& state = gameplay->GameState();
    state.Money = BigRational(180);
    state.FoodStorage.Add(&configuration->Foods()[1], 3);
    Settle(1.2);

    Tap("BottomBar/Panel/Shop");
    Settle(0.6);
    Picture("shop_food.png");

    Tap("Screens/ShopTabs/FurnitureTab");
    Settle(0.6);
    Picture("shop_furniture.png");

    Tap("Screens/ShopTabs/TransportTab");
    Settle(0.6);
    Picture("shop_transport.png");

    Tap("Screens/ShopTabs/BooksTab");
    Settle(0.6);
    Picture("shop_books.png");
}

// The bank tab on stocks that move, with trades on the chart and money in the deposit.
TEST_F(InterfacePicturesTest, BankScreensDrawToPictures) {
    tables.stocks.clear();
    tables.stocks.emplace_back("SUNF", "Sunleaf Farms", 24.0f, Stock::BuildLayers("SUNF", 0.48f, 0.72f, 1.44f, 2.88f));
    tables.stocks.emplace_back("ORBM", "Orbital Mining", 900.0f,
                               Stock::BuildLayers("ORBM", 45.0f, 108.0f, 225.0f, 378.0f));
    tables.general.MarketTimeScale = 24.0f;
    StartGame();
    GameState& state = gameplay->GameState();
    state.Money = BigRational(12450);
    // A market that has run for a month; the trades lie a few market hours back.
    state.FirstGameLaunchTime = state.FirstGameLaunchTime.AddDays(-30);
    const Stock& sunleaf = configuration->Stocks().front();
    gameplay->BuyStock(sunleaf, Engine::BigInteger(40));
    state.FirstGameLaunchTime = state.FirstGameLaunchTime.AddSeconds(-900);
    gameplay->SellStock(sunleaf, Engine::BigInteger(15));
    state.FirstGameLaunchTime = state.FirstGameLaunchTime.AddSeconds(-600);
    gameplay->DepositMoney(BigRational(2500));
    // The home screen opens as play starts; the bank waits until it is in.
    Settle(0.5);

    ASSERT_TRUE(Tap("BottomBar/Panel/Bank"));
    Settle(0.6);
    Picture("invest.png");

    Tap("Screens/InvestScreen/StockChoice");
    Settle(0.3);
    Picture("invest_stocks.png");
    Tap("Screens/InvestScreen/StockMenu/List/CloseArea");

    ASSERT_TRUE(Tap("Screens/InvestScreen/Amounts/Amount3"));
    const auto keyboard = Engine::OnScreenKeyboard::Current();
    ASSERT_NE(keyboard, nullptr);
    keyboard->Type("12");
    Settle(0.3);
    Picture("invest_amount.png");
    keyboard->Confirm();
    Settle(0.3);

    Tap("Screens/BankTabs/DepositTab");
    Settle(0.6);
    Picture("deposit.png");
}

// A job still locked by another requirement once the level is past its own: the level fill stays on
// the button, and the row's panel beside the button shows no trace of it.
TEST_F(InterfacePicturesTest, ALockedJobPastItsLevelKeepsItsLevelFillOnTheButton) {
    tables.jobs[1].EducationsRequirements.clear();
    tables.jobs[1].RequiredLevel = 2;
    tables.jobs[1].RequiredCharisma = 5;
    StartGame();
    gameplay->GameState().SetLevel(6); // three times the required level
    Settle(0.5);
    ASSERT_TRUE(Tap("BottomBar/Panel/Work"));
    Settle(0.5);
    ASSERT_TRUE(Tap("Screens/WorkTabs/JobsTab"));
    Settle(0.5);
    const std::vector<JobItem*> rows = parts.mainUI->jobsScreen->JobItems();
    const auto locked = std::find_if(rows.begin(), rows.end(),
                                     [&](const JobItem* row) { return row->Job() == &configuration->Jobs()[1]; });
    ASSERT_NE(locked, rows.end());
    ASSERT_EQ((*locked)->State(), JobItemState::Locked);
    const Engine::Image picture = Picture("jobs_locked_past_level.png");

    // World space runs up from the canvas' lower edge; the picture's rows run down from its top.
    const auto corners = (*locked)->ButtonRect()->GetWorldCorners();
    const auto fill = (*locked)->buttonLockedProgressFill->GetRect()->GetWorldCorners();
    const int middle = picture.Height() - static_cast<int>((fill[0].y + fill[1].y) * 0.5f);
    const auto channels = [&](int x) {
        const std::uint32_t pixel = picture.Get(x, middle);
        return std::array<int, 4>{static_cast<int>(pixel >> 24), static_cast<int>((pixel >> 16) & 0xFF),
                                  static_cast<int>((pixel >> 8) & 0xFF), static_cast<int>(pixel & 0xFF)};
    };
    const auto before = channels(static_cast<int>(corners[0].x) - 4);
    const auto after = channels(static_cast<int>(corners[2].x) + 4);
    for (std::size_t channel = 0; channel < before.size(); ++channel) {
        EXPECT_LE(std::abs(before[channel] - after[channel]), 6) << "channel " << channel;
    }
}

} // namespace
