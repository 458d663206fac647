/*
 * Drives the popups in two settings: the bare scene for the stack, settings, privacy and loading
 * screen, and a started game for death and level-up. Popups are opened directly or by the rules,
 * given half a second before a tap, and then judged by their texts, their open state and the
 * callbacks they run. Haptics are recorded throughout, so the last preset played can be read back.
 */
#include "InterfaceSceneFixture.hpp"
#include "engine/haptics/Haptics.hpp"
#include "engine/haptics/RecordingHapticsBackend.hpp"
#include "engine/haptics/ScopedHapticsRecording.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/ui/LoadingScreen.hpp"
#include "game/ui/MainUI.hpp"
#include "game/ui/PopupsStack.hpp"
#include "game/ui/PrivacyPolicyPopup.hpp"
#include "game/ui/RichTextLinkHandler.hpp"
#include "utility/links/LinksUtility.hpp"

#include <optional>

namespace {

using namespace Quelt;
using Engine::HapticPreset;

class PopupsTest : public Testing::InterfaceSceneTest {
protected:
    // The haptics member is already in place here, so the recording covers this first frame too.
    // The frame also means that a later StartGame does not run one of its own.
    PopupsTest() { driver.RunFrame(); }
    bool BackgroundShown() const { return parts.popupsStack->popupsBackgroundAnimation->IsShown() == true; }
    std::string Text(const std::string& path) { return Get(path).GetComponent<Engine::RichTextLabel>()->GetText(); }
    Engine::Vector2 Centre(const std::string& path) {
        const auto corners = Get(path).GetComponent<Engine::InterfaceRect>()->GetWorldCorners();
        // Corners 0 and 2 lie opposite each other, so their average is the middle: (0, 0) and
        // (100, 40) give (50, 20).
        return (corners[0] + corners[2]) * 0.5f;
    }

    std::optional<HapticPreset> LastPreset() {
        const auto& presets = haptics.Recorder().Presets();
        return presets.empty() ? std::nullopt : std::optional<HapticPreset>(presets.back());
    }

    Engine::ScopedHapticsRecording haptics;
};

TEST_F(PopupsTest, EverythingStartsHiddenAndTheBackgroundFollowsTheStack) {
    SettingsPopup& settings = *parts.mainUI->settingsPopup;
    EXPECT_EQ(settings.IsOpen(), false);
    EXPECT_FALSE(BackgroundShown());
    settings.Open();
    parts.privacyPolicyPopup->Open(nullptr);
    settings.Open(); // already open: moves to the top
    // The stack's list and the scene's child order have to move together, so both are checked.
    EXPECT_EQ(parts.popupsStack->Popups().back(), &settings.GetSceneObject());
    EXPECT_EQ(parts.popupsStack->GetSceneObject().GetChildren().back(), &settings.GetSceneObject());
    // The privacy popup is still open beneath, so the background has to stay.
    settings.Close();
    EXPECT_TRUE(BackgroundShown());
    parts.popupsStack->RemovePopup(settings.GetSceneObject()); // not on the stack any more
    EXPECT_TRUE(BackgroundShown());
    parts.privacyPolicyPopup->Close();
    EXPECT_FALSE(BackgroundShown());
}

TEST_F(PopupsTest, HoldingTheSettingsTitleFiveSecondsShowsTheDebugEntry) {
    SettingsPopup& settings = *parts.mainUI->settingsPopup;
    settings.Open();
    Settle(0.5);
    const Engine::Vector2 title = Centre("Popups/SettingsPopup/Panel/Title");
    auto& pointer = interface.GetDispatcher();
    pointer.Press(driver.GetScene(), title);
    // Just short of the five seconds. The second that passes after the release shows that the
    // count does not run on, as 4.9 + 1.0 would pass 5.
    driver.RunSeconds(4.9);
    pointer.Release(driver.GetScene(), title);
    driver.RunSeconds(1.0);
    EXPECT_FALSE(settings.debugButton->IsActiveSelf());
    pointer.Press(driver.GetScene(), title);
    driver.RunSeconds(5.0);
    // One more frame, so the check does not hang on whether the frame times add up to exactly 5.0.
    driver.RunFrame();
    EXPECT_TRUE(settings.IsHoldingTitle());
    EXPECT_TRUE(settings.debugButton->IsActiveSelf());
    pointer.Release(driver.GetScene(), title);
    driver.RunFrame();
    EXPECT_TRUE(settings.debugButton->IsActiveSelf()); // stays once shown
}

TEST_F(PopupsTest, TheSettingsToggleIsTheHapticsSwitch) {
    SettingsPopup& settings = *parts.mainUI->settingsPopup;
    // Switched off before opening, so the popup has to bring the current state into the toggle as
    // it opens.
    Engine::Haptics::SetEnabled(false);
    settings.Open();
    EXPECT_FALSE(settings.hapticsToggle->GetIsOn());
    settings.hapticsToggle->SetIsOn(true);
    EXPECT_TRUE(Engine::Haptics::Enabled());
    settings.hapticsToggle->SetIsOn(false); // the toggle's own tick comes first, while still switched on
    EXPECT_FALSE(Engine::Haptics::Enabled());
    EXPECT_EQ(LastPreset(), HapticPreset::Selection);
}

TEST_F(PopupsTest, OnlyThePrivacyLinkOpensThePrivacyPage) {
    std::vector<std::vector<std::string>> launched;
    // Records the argument list and reports success instead of launching anything. The previous
    // launcher is kept to be put back.
    auto previous = LinksUtility::SetLauncher([&](const std::vector<std::string>& arguments) {
        launched.push_back(arguments);
        return true;
    });
    auto* handler =
        parts.privacyPolicyPopup->privacyPolicyLinkText->GetSceneObject().GetComponent<RichTextLinkHandler>();
    ASSERT_NE(handler, nullptr);
    handler->OnLinkClicked().Raise("terms");
    EXPECT_TRUE(launched.empty());
    handler->OnLinkClicked().Raise(PrivacyPolicyPopup::PrivacyPolicyLinkId);
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0].back(), LinksUtility::PrivacyPolicy());
    LinksUtility::SetLauncher(previous);
}

TEST_F(PopupsTest, AcceptingClosesThePrivacyPopupThenContinues) {
    bool continued = false;
    parts.privacyPolicyPopup->Open([&] {
        continued = true;
        // Checked inside the callback to fix the order: the popup is closed before the caller goes
        // on. The flag tested after the tap proves that the callback ran at all.
        EXPECT_EQ(parts.privacyPolicyPopup->IsOpen(), false);
    });
    Settle(0.5);
    EXPECT_TRUE(Tap("Popups/PrivacyPolicyPopup/Panel/Accept"));
    EXPECT_TRUE(continued);
}

TEST_F(PopupsTest, TheLoadingLabelCyclesItsDotsEveryHalfSecond) {
    parts.loadingScreen->Show();
    Engine::RichTextLabel& label = *parts.loadingScreen->loadingText;
    EXPECT_EQ(label.GetText(), "Loading.");
    // Read between the half-second steps, clear of the frame that crosses each one.
    driver.RunSeconds(0.25);
    // The dots go one, two, three, none and round again. Reads fall at 0.25, 0.75, 1.25, 1.75 and
    // 2.25 seconds, with the steps at the half seconds between them.
    const char* expected[] = {"Loading.", "Loading..", "Loading...", "Loading", "Loading."};
    for (const char* text : expected) {
        EXPECT_EQ(label.GetText(), text);
        driver.RunSeconds(0.5);
    }
    parts.loadingScreen->Hide();
    // The label has to be off at once; the screen object gets half a second to follow.
    EXPECT_FALSE(label.GetSceneObject().IsActiveSelf());
    Settle(0.5);
    EXPECT_FALSE(parts.loadingScreen->GetSceneObject().IsActiveSelf());
}

class DeathAndLevelUpTest : public PopupsTest {
protected:
    // The tables are changed before StartGame, which builds the configuration from them; later
    // changes would not reach the game.
    void SetUp() override {
        // Level 5 in the tests below lies above these two levels and pays for a death; a character
        // still at the starting level does not.
        tables.general.DeathPenaltySafeLevels = 2;
        Job third = tables.jobs[0];
        third.ID = "waiter";
        third.Name = "Waiter";
        third.RequiredLevel = 4;
        tables.jobs.push_back(third);
        tables.jobs[1].EducationsRequirements.clear();
        tables.jobs[1].RequiredLevel = 4; // the line cook and the waiter open at level 4
        tables.educations[1].RequiredIntelligence = 0;
        StartGame();
        Settle(0.5);
    }
};

TEST_F(DeathAndLevelUpTest, APenaltyIsStoredBeforeThePopupAndContinuingTakesIt) {
    gameplay->GameState().SetLevel(5);
    gameplay->GameState().Money = BigRational(1000);
    gameplay->DecreaseHealth(100000);
    EXPECT_TRUE(gameplay->GameState().Dead.Value());
    // Read before continuing, which settles the penalty. Half of 1000 is 500, so 1000 - 500 = 500
    // is left after the tap.
    const BigRational penalty = gameplay->GameState().UnresolvedDeathPenaltyMoney.Value();
    EXPECT_EQ(penalty, BigRational(500));
    DeathPopup& death = *parts.mainUI->deathPopup;
    EXPECT_EQ(death.IsOpen(), true);
    EXPECT_EQ(Text("Popups/DeathPopup/Panel/MoneyLoss/Amount"), "-" + Gameplay::GetMoneyString(penalty));
    EXPECT_EQ(death.messageTextField->GetText(), "You lose half of your money!");
    EXPECT_TRUE(death.moneyLossSection->IsActiveSelf());
    EXPECT_TRUE(death.dontLoseMoneyButton->GetSceneObject().IsActiveSelf());
    EXPECT_NE(death.continueBtnImage->GetOverrideSprite(), nullptr);
    EXPECT_EQ(LastPreset(), HapticPreset::Failure);
    Settle(0.5);
    EXPECT_TRUE(Tap("Popups/DeathPopup/Panel/Continue"));
    EXPECT_EQ(gameplay->GameState().Money, BigRational(500));
    EXPECT_FALSE(gameplay->GameState().Dead.Value());
    EXPECT_EQ(death.IsOpen(), false);
}

TEST_F(DeathAndLevelUpTest, KeepingTheMoneySkipsThePenalty) {
    gameplay->GameState().SetLevel(5);
    gameplay->GameState().Money = BigRational(1000);
    gameplay->DecreaseHealth(100000);
    Settle(0.5);
    EXPECT_TRUE(Tap("Popups/DeathPopup/Panel/KeepMoney"));
    EXPECT_EQ(gameplay->GameState().Money, BigRational(1000));
    EXPECT_FALSE(gameplay->GameState().Dead.Value());
}

TEST_F(DeathAndLevelUpTest, ASmallFishLosesNothingAndSeesOnlyContinue) {
    // No level is set, so the character is still within the safe levels: the popup has a message,
    // but no loss to show and no choice to offer.
    gameplay->DecreaseHealth(100000);
    DeathPopup& death = *parts.mainUI->deathPopup;
    EXPECT_EQ(death.messageTextField->GetText(), "You are a small fish so nothing happens.");
    EXPECT_FALSE(death.moneyLossSection->IsActiveSelf());
    EXPECT_FALSE(death.dontLoseMoneyButton->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(death.continueBtnImage->GetOverrideSprite(), nullptr);
    EXPECT_EQ(gameplay->GameState().UnresolvedDeathPenaltyMoney.Value(), BigRational(0));
}

TEST_F(DeathAndLevelUpTest, ALevelListsNewJobsFirstAndContinueOpensTheFirstJob) {
    LevelUpPopup& levelUp = *parts.mainUI->levelUpPopup;
    std::vector<std::string> openedJobs;
    levelUp.jobsScreen = [&](const Job& job) { openedJobs.push_back(job.ID); };
    // Three offers open at level 4: two jobs in table order, then an education. Continue follows
    // the first of them, so the cook job alone reaches the callback.
    levelUp.Open(4);
    EXPECT_EQ(levelUp.messageTextField->GetText(), "You are eligible for a new Job! (Line Cook)\n"
                                                   "You are eligible for a new Job! (Waiter)\n"
                                                   "You are eligible for a new Education! (Law)\n");
    EXPECT_EQ(levelUp.avatar->levelTextField->GetText(), "4");
    EXPECT_EQ(LastPreset(), HapticPreset::Success);
    EXPECT_TRUE(levelUp.confettiParticles->IsPlaying());
    Settle(0.5);
    EXPECT_TRUE(Tap("Popups/LevelUpPopup/Panel/Continue"));
    EXPECT_EQ(openedJobs, std::vector<std::string>{"cook"});
    EXPECT_EQ(levelUp.IsOpen(), false);
}

TEST_F(DeathAndLevelUpTest, ALevelThatOpensNothingOnlyCloses) {
    LevelUpPopup& levelUp = *parts.mainUI->levelUpPopup;
    int opened = 0;
    levelUp.jobsScreen = [&](const Job&) { ++opened; };
    levelUp.educationScreen = [&](const Education&) { ++opened; };
    // The jobs set to level 4 are not listed here, so an offer belongs to the level that unlocks
    // it and is not repeated at a higher one.
    levelUp.Open(6);
    EXPECT_EQ(levelUp.messageTextField->GetText(), "");
    Settle(0.5);
    EXPECT_TRUE(Tap("Popups/LevelUpPopup/Panel/Continue"));
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(levelUp.IsOpen(), false);
}

TEST_F(DeathAndLevelUpTest, ClosingWithTheCrossDoesNotFollowTheOffer) {
    LevelUpPopup& levelUp = *parts.mainUI->levelUpPopup;
    int opened = 0;
    levelUp.jobsScreen = [&](const Job&) { ++opened; };
    gameplay->AddExperience(100000); // the rules raise the level-up event
    EXPECT_EQ(levelUp.IsOpen(), true);
    Settle(0.5);
    // Unlike Continue, the cross leaves the job callback alone, whatever the new level has opened.
    EXPECT_TRUE(Tap("Popups/LevelUpPopup/Panel/Close"));
    EXPECT_EQ(opened, 0);
}

} // namespace
