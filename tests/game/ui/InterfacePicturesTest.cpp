#include "InterfaceSceneFixture.hpp"
#include "engine/ui/OnScreenKeyboard.hpp"
#include "game/casino/BlackjackTestDeck.hpp"
#include "game/casino/CasinoBlackJackScreen.hpp"
#include "game/ui/CasinoScreen.hpp"
#include "game/ui/DebugUI.hpp"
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
    tables.general.DeathPenaltySafeLevels = 2;
    Job chef = tables.jobs[1];
    chef.ID = "chef";
    chef.Name = "Head Chef";
    chef.Icon = "\xF0\x9F\x8D\xB2";
    chef.RequiredLevel = 8;
    chef.RequiredCharisma = 3;
    tables.jobs.push_back(chef);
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
    Tap("Screens/WorkTabs/CasinoTab");
    Settle(0.5);
    const Engine::Image casino = Render();
    ExpectRichPicture(casino, Save(casino, "casino.png"));
    Tap("Screens/CasinoScreen/GameSelection/List/Content/BlackJack/Play");
    Settle(0.5);
    Tap("Screens/CasinoScreen/BetScreen/Panel/Amounts/Amount3");
    Settle(0.2);
    Engine::OnScreenKeyboard::Current()->Type("25");
    Settle(0.2);
    const Engine::Image typing = Render();
    ExpectRichPicture(typing, Save(typing, "casino_bet_typing.png"));
    Engine::OnScreenKeyboard::Current()->Cancel();
    Settle(0.1);
    Tap("Screens/CasinoScreen/BetScreen/Panel/Amounts/Amount2");
    Settle(0.2);
    const Engine::Image bet = Render();
    ExpectRichPicture(bet, Save(bet, "casino_bet.png"));
    Tap("Screens/CasinoScreen/BetScreen/Panel/Deal");
    Settle(1.6);
    Tap("Screens/CasinoScreen/BlackJackScreen/Hit");
    Settle(0.5);
    const Engine::Image table = Render();
    ExpectRichPicture(table, Save(table, "casino_table.png"));
    Tap("Screens/CasinoScreen/BlackJackScreen/Stand");
    Settle(1.5);
    const Engine::Image result = Render();
    ExpectRichPicture(result, Save(result, "casino_result.png"));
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
}

} // namespace
