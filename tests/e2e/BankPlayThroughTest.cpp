/*
 * Plays the bank tab through the real interface, then starts the game again on the same profile
 * folder to check what was saved. The first session buys shares and makes a deposit, and its
 * figures are kept in variables that outlive it. The second session is not seeded, so matching
 * figures must come from the profile. ASSERT guards the steps that later ones depend on, EXPECT
 * the plain comparisons.
 */
#include "GameSession.hpp"
#include "engine/files/TemporaryFolder.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/ui/OnScreenKeyboard.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/manager/GameManager.hpp"
#include "game/save_system/GameSaveSystem.hpp"
#include "game/ui/InvestScreen.hpp"
#include "game/ui/MainUI.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace {

using Quelt::EndToEnd::GameSession;

// Past the first-play tutorial, with 50,000 to put into the market and the bank.
constexpr const char* SeedSave = R"({"metadata": {"version": 1}, "content": {"core_tutorial_finished": true,
    "level": 3, "experience": 320, "current_job": "dishwasher",
    "health": {"CurrentValue": 100, "MinValue": 0, "MaxValue": 100},
    "energy": {"CurrentValue": 100, "MinValue": 0, "MaxValue": 100},
    "hunger": {"CurrentValue": 100, "MinValue": 0, "MaxValue": 100},
    "money": {"unscaledValueStr": "50000", "scale": 0}}})";

TEST(BankPlayThroughTest, SharesBoughtAndMoneyDepositedOnTheBankTabSurviveARestart) {
    // Declared outside the inner block so that the folder outlasts both sessions.
    Engine::TemporaryFolder profile;
    Engine::BigInteger owned;
    Quelt::BigRational deposited;
    Quelt::BigRational money;
    {
        GameSession game(profile.Path());
        // Both preferences must be in place before RunUntilPlaying starts the game.
        game.Driver().GetPreferences().SetString(Quelt::SaveSystem::GameSaveSystem::PrefsKey, SeedSave);
        game.Driver().GetPreferences().SetInt(Quelt::GameManager::PrivacyPolicyPrefsKey, 1);
        ASSERT_TRUE(game.RunUntilPlaying());
        game.Settle(1.0);
        ASSERT_TRUE(game.Click("BottomBar/Panel/Bank"));
        game.Settle();
        Quelt::InvestScreen& invest = *game.Hub().investScreen;
        ASSERT_EQ(invest.IsOpened(), true);
        const Quelt::Stock* stock = invest.CurrentStock();
        ASSERT_NE(stock, nullptr);

        // Twelve shares typed on the pad, then bought.
        ASSERT_TRUE(game.Click("Screens/InvestScreen/Amounts/Amount3"));
        auto keyboard = Engine::OnScreenKeyboard::Current();
        ASSERT_NE(keyboard, nullptr);
        keyboard->Type("12");
        keyboard->Confirm();
        game.Settle(0.2);
        ASSERT_TRUE(game.Click("Screens/InvestScreen/Buy"));
        game.Settle(0.2);
        owned = game.State().OwnedStockShares.GetValue(stock);
        EXPECT_EQ(owned, Engine::BigInteger(12));
        EXPECT_TRUE(game.SavePicture("invest-screen.png"));

        // A quarter of the cash into the deposit.
        ASSERT_TRUE(game.Click("Screens/BankTabs/DepositTab"));
        game.Settle();
        // Read after the purchase and before the click, since the deposit is a quarter of the cash
        // left at that moment.
        const Quelt::BigRational cash = game.State().Money;
        ASSERT_TRUE(game.Click("Screens/DepositScreen/Deposit"));
        game.Settle(0.2);
        deposited = game.State().DepositedMoney.Value();
        // 0.25 has an exact binary form, so the rational comparison needs no tolerance.
        EXPECT_EQ(deposited, cash * Quelt::BigRational(0.25));
        money = game.State().Money;
        EXPECT_TRUE(game.SavePicture("deposit-screen.png"));
    }
    // The first session has been destroyed at the end of the block above, so the two never share
    // the folder at the same time.
    GameSession game(profile.Path());
    ASSERT_TRUE(game.RunUntilPlaying());
    game.Settle();
    // Shares are looked up by Stock address, and the earlier pointer belonged to the ended
    // session. This takes the new session's own first stock, which relies on the invest screen
    // having opened on that one.
    const Quelt::Stock& first = game.Rules().GameConfiguration().Stocks().front();
    EXPECT_EQ(game.State().OwnedStockShares.GetValue(&first), owned);
    // Interest may have been paid into the cash meanwhile, never out of the deposit.
    EXPECT_EQ(game.State().DepositedMoney.Value(), deposited);
    EXPECT_GE(game.State().Money, money);
}

} // namespace
