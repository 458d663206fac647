/*
 * Plays one blackjack round through the casino's screens, from choosing the game and the bet to
 * the result popup, and then launches the game again to compare the money shown. The deck is not
 * fixed, so the test reads the table's state to decide each move and derives the expected money
 * from the outcome it finds. The profile folder and the money text are declared outside the first
 * session's block, since they are what the second launch is checked against.
 */
#include "GameSession.hpp"
#include "engine/files/TemporaryFolder.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "game/casino/CasinoBetScreen.hpp"
#include "game/casino/CasinoBlackJackScreen.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/manager/GameManager.hpp"
#include "game/save_system/GameSaveSystem.hpp"
#include "game/ui/CasinoBlackJackResultPopup.hpp"
#include "game/ui/MainUI.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using namespace Quelt;
using Quelt::EndToEnd::GameSession;

constexpr const char* SeedSave = R"({"metadata": {"version": 1}, "content": {"core_tutorial_finished": true,
    "level": 3, "experience": 0, "current_job": "dishwasher",
    "health": {"CurrentValue": 100, "MinValue": 0, "MaxValue": 100},
    "energy": {"CurrentValue": 100, "MinValue": 0, "MaxValue": 100},
    "hunger": {"CurrentValue": 100, "MinValue": 0, "MaxValue": 100}}})";

// A whole round of blackjack in the running game, with a shuffled deck: the stake moves once, by
// the result, the bars are blocked only while the table is open, and the money survives a restart.
TEST(CasinoPlayThroughTest, ARoundAtTheTableSettlesTheStakeAndTheMoneySurvivesARestart) {
    Engine::TemporaryFolder profile;
    std::string money;
    {
        GameSession game(profile.Path());
        game.Driver().GetPreferences().SetString(SaveSystem::GameSaveSystem::PrefsKey, SeedSave);
        game.Driver().GetPreferences().SetInt(GameManager::PrivacyPolicyPrefsKey, 1);
        ASSERT_TRUE(game.RunUntilPlaying());
        // A round sum set in the state, so that each outcome of a $100 bet gives a different
        // total.
        game.State().Money = BigRational(1000);
        game.Settle(1.0);

        ASSERT_TRUE(game.Click("BottomBar/Panel/Work"));
        game.Settle();
        ASSERT_TRUE(game.Click("Screens/WorkTabs/CasinoTab"));
        game.Settle();
        ASSERT_TRUE(game.Click("Screens/CasinoScreen/GameSelection/List/Content/BlackJack/Play"));
        game.Settle();
        ASSERT_TRUE(game.Click("Screens/CasinoScreen/BetScreen/Panel/Amounts/Amount2"));
        EXPECT_EQ(game.Label("Screens/CasinoScreen/BetScreen/Panel/Total/Value"), "$100");
        ASSERT_TRUE(game.Click("Screens/CasinoScreen/BetScreen/Panel/Deal"));
        game.Settle(0.3);
        // A covered object makes the click return false, which is how the blocked bars are seen.
        EXPECT_FALSE(game.Click("BottomBar/Panel/Work"));
        EXPECT_FALSE(game.Click("TopBar/Panel/Settings"));

        Casino::CasinoBlackJackScreen& table = *game.Hub().casinoBlackJackScreen;
        CasinoBlackJackResultPopup& result = *game.Hub().casinoBlackJackResultPopup;
        // The bound of 12 passes keeps a stuck round from looping forever; the assertion after the
        // loop then fails.
        for (int turn = 0; turn < 12 && result.IsOpen() != true; ++turn) {
            game.Settle(1.5);
            const Casino::BlackjackGame* round = table.Game();
            ASSERT_NE(round, nullptr);
            // Outside the player's turn a pass only lets time run, so the dealing and the dealer's
            // play can go on.
            if (round->State() == Casino::RoundState::PlayerTurn) {
                const int total = Casino::HandValue::FromCards(round->PlayerHand()).Total;
                // Hits up to 16 and stands from 17: a hand of 10 and 6 takes a card, one of 10 and
                // 7 does not.
                ASSERT_TRUE(game.Click(total < 17 ? "Screens/CasinoScreen/BlackJackScreen/Hit"
                                                  : "Screens/CasinoScreen/BlackJackScreen/Stand"));
            }
        }
        ASSERT_EQ(result.IsOpen(), true);
        // Read only once the popup is known to be open, as the round has no result to dereference
        // before it ends.
        const Casino::RoundResultType outcome = *table.Game()->Result;
        // With 1000 at the start and 100 at stake, a win gives 1100, a loss 900 and anything else
        // leaves 1000.
        const BigRational expected = outcome == Casino::RoundResultType::PlayerWin   ? BigRational(1100)
                                     : outcome == Casino::RoundResultType::DealerWin ? BigRational(900)
                                                                                     : BigRational(1000);
        EXPECT_EQ(game.State().Money.ToString(), expected.ToString());
        game.Settle();
        EXPECT_TRUE(game.SavePicture("casino-result.png"));

        ASSERT_TRUE(game.Click("Popups/CasinoBlackJackResultPopup/Panel/NewRound"));
        game.Settle();
        EXPECT_EQ(game.Hub().casinoBetScreen->IsOpen(), true);
        EXPECT_EQ(table.IsOpen(), false);
        // Checked a second time because going back to the bet screen must not settle the round
        // again.
        EXPECT_EQ(game.State().Money.ToString(), expected.ToString());
        // The tabs must be reachable again now that the table is closed.
        EXPECT_TRUE(game.Click("Screens/WorkTabs/JobsTab"));
        game.Settle();
        money = game.Label("TopBar/Panel/Money/Amount");
    }
    GameSession game(profile.Path());
    ASSERT_TRUE(game.RunUntilPlaying());
    game.Settle();
    EXPECT_EQ(game.Label("TopBar/Panel/Money/Amount"), money);
}

} // namespace
