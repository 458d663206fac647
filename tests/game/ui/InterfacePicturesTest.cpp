#include "InterfaceSceneFixture.hpp"
#include "engine/ui/OnScreenKeyboard.hpp"
#include "game/ui/DebugUI.hpp"
#include "game/ui/EducationScreen.hpp"
#include "game/ui/LoadingScreen.hpp"
#include "game/ui/MainUI.hpp"
#include "game/ui/PrivacyPolicyPopup.hpp"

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

class InterfacePicturesTest : public Testing::InterfaceSceneTest {};

TEST_F(InterfacePicturesTest, EveryPartOfTheFrameDrawsToAPicture) {
    parts.loadingScreen->Show();
    driver.RunSeconds(1.2);
    const Engine::Image loading = Render();
    ExpectRichPicture(loading, Save(loading, "loading.png"));

    parts.privacyPolicyPopup->Open(nullptr);
    Settle(0.5);
    const Engine::Image privacy = Render();
    ExpectRichPicture(privacy, Save(privacy, "privacy.png"));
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
    const Engine::Image overlay = Render();
    ExpectRichPicture(overlay, Save(overlay, "overlay.png"));

    parts.mainUI->OpenLevelUpPopup(3);
    Settle(0.45);
    const Engine::Image levelUp = Render();
    ExpectRichPicture(levelUp, Save(levelUp, "level_up.png"));
    Tap("Popups/LevelUpPopup/Panel/Close");

    gameplay->DecreaseHealth(1000);
    Settle(0.6);
    const Engine::Image death = Render();
    ExpectRichPicture(death, Save(death, "death.png"));
    Tap("Popups/DeathPopup/Panel/Continue");
    Settle(0.6);

    Tap("TopBar/Panel/Settings");
    Settle(0.6);
    const Engine::Image settings = Render();
    ExpectRichPicture(settings, Save(settings, "settings.png"));
    Tap("Popups/SettingsPopup/Panel/Close");
    Settle(0.5);

    Tap("BottomBar/Panel/Work");
    Settle(0.5);
    Tap("Screens/WorkScreen/TapButton");
    Settle(0.5);
    const Engine::Image work = Render();
    ExpectRichPicture(work, Save(work, "work.png"));
    Settle(1.5);

    Tap("Screens/WorkTabs/JobsTab");
    Settle(0.5);
    const Engine::Image jobs = Render();
    ExpectRichPicture(jobs, Save(jobs, "jobs.png"));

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
    const Engine::Image education = Render();
    ExpectRichPicture(education, Save(education, "education.png"));
    parts.mainUI->educationScreen->EducationItems().at(0)->button->Press();
    Settle(0.5);
    Tap("Screens/StudyScreen/TapButton");
    Settle(0.7);
    const Engine::Image study = Render();
    ExpectRichPicture(study, Save(study, "study.png"));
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
    const Engine::Image debug = Render();
    ExpectRichPicture(debug, Save(debug, "debug_panel.png"));

    // The developer objects switched on: the frame counter and the top-bar exercise.
    parts.mainUI->debugUI->Close();
    Get("DebugTools").SetActive(true);
    driver.RunFrame();
    Get("DebugTools/FPSCounter").SetActive(true);
    Settle(2.5);
    const Engine::Image tools = Render();
    ExpectRichPicture(tools, Save(tools, "debug_tools.png"));
    // The business list with one business running and one still out of reach, its manage screen
    // mid-tap, and the statistics screen.
    const Business& lemonade = configuration->Businesses()[0];
    gameplay->StartBusiness(lemonade);
    gameplay->AddBusinessPoints(lemonade, 13);
    gameplay->BusinessHireEmployee(lemonade);
    state.BusinessesTotalEarned.SetValue(&lemonade, BigRational(2380));
    state.Money = BigRational(12450);
    Tap("Screens/WorkTabs/BusinessTab");
    Settle(0.5);
    const Engine::Image businesses = Render();
    ExpectRichPicture(businesses, Save(businesses, "business_list.png"));

    Tap("Screens/BusinessScreen/List/Content/BusinessRow/Button");
    Settle(0.5);
    gameplay->SetEnergy(35);
    Tap("Screens/BusinessManageScreen/TapButton");
    Settle(0.6);
    const Engine::Image manage = Render();
    ExpectRichPicture(manage, Save(manage, "business_manage.png"));
    Settle(1.5);

    state.LifeGems = std::int64_t{7};
    gameplay->SetStatValue(gameplay->IntelligenceStat(), 3);
    gameplay->SetStatValue(gameplay->StaminaStat(), 2);
    state.EducationsDegreeLevels.SetValue(&configuration->Educations()[0], 2);
    Tap("TopBar/Panel/Avatar");
    Settle(0.5);
    const Engine::Image stats = Render();
    ExpectRichPicture(stats, Save(stats, "stats.png"));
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

    Tap("BottomBar/Panel/Bank");
    Settle(0.6);
    const Engine::Image invest = Render();
    ExpectRichPicture(invest, Save(invest, "invest.png"));

    Tap("Screens/InvestScreen/StockChoice");
    Settle(0.3);
    const Engine::Image menu = Render();
    ExpectRichPicture(menu, Save(menu, "invest_stocks.png"));
    Tap("Screens/InvestScreen/StockMenu/List/CloseArea");

    Tap("Screens/InvestScreen/Amounts/Amount3");
    Engine::OnScreenKeyboard::Current()->Type("12");
    Settle(0.3);
    const Engine::Image pad = Render();
    ExpectRichPicture(pad, Save(pad, "invest_amount.png"));
    Engine::OnScreenKeyboard::Current()->Confirm();
    Settle(0.3);

    Tap("Screens/BankTabs/DepositTab");
    Settle(0.6);
    const Engine::Image deposit = Render();
    ExpectRichPicture(deposit, Save(deposit, "deposit.png"));
}

} // namespace
