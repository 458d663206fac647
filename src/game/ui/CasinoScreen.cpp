/*
 * Runs the casino's main screen, which has a second level of switching inside it for the game list
 * and the games' pages. The outer switchers bring the casino itself in and out, while
 * casinoScreenSwitching and casinoSlidingScreensGroup move between the pages within. SetGameplay
 * queues Build to spawn and bake the game rows. A press on a playable row opens the bet screen,
 * which passes the stake on to the table.
 */
#include "game/ui/CasinoScreen.hpp"

#include "engine/ui/InterfaceRect.hpp"
#include "game/casino/CasinoBetScreen.hpp"
#include "game/casino/CasinoBlackJackScreen.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/ui/DefaultScreenSwitch.hpp"
#include "game/ui/MainScreenRegistration.hpp"
#include "game/ui/ScreenSlideCloseBehaviour.hpp"
#include "game/ui/ScrollViewStaticItemsOptimization.hpp"
#include "game/ui/UIBuilder.hpp"

namespace Quelt {

void CasinoScreen::SetGameplay(Gameplay& value, UIBuilder& builder) {
    gameplay = Engine::Ref<Gameplay>(value);
    builder.AddBuildAction(GetSceneObject(), WhileAlive(*this, &CasinoScreen::Build));
}

void CasinoScreen::Build() {
    std::vector<CasinoGameItem*> rows = SpawnItems();
    ScrollViewStaticItemsOptimization::BakeOn(scrollView.Get(), rows);
}

void CasinoScreen::OnBeforeFirstFrame() {
    // A state set before the first frame means the screen was already opened or closed, and it is
    // left as it is.
    if (!opened->has_value()) {
        Close();
    }
    RegisterMainScreen(GetSceneObject(), Switchers(), WhileAlive(*this, &CasinoScreen::Open),
                       WhileAlive(*this, &CasinoScreen::Close));
    if (!gameSelectionContent) {
        return;
    }
    Engine::Ref<Engine::SceneObject> list = gameSelectionContent;
    // The same action is registered for both ways the list can go: plainly through the switcher,
    // or at the end of a slide through the sliding group. It holds the list by Ref, so it does
    // nothing once the list is destroyed.
    auto hideList = [list] {
        if (list) {
            list->SetActive(false);
        }
    };
    if (casinoScreenSwitching) {
        casinoScreenSwitching->RegisterDisableImplementation(*gameSelectionContent, hideList);
    }
    if (casinoSlidingScreensGroup) {
        casinoSlidingScreensGroup->RegisterCloseBehaviour(
            *gameSelectionContent,
            ScreenSlideCloseBehaviour(gameSelectionContent->GetComponent<Engine::InterfaceRect>(), hideList));
    }
}

MainScreenSwitchers CasinoScreen::Switchers() const {
    return {mainButtonsSwitcher.Get(), workTabSwitcher.Get(), slidingScreensGroup.Get(), screenSwitching.Get()};
}

void CasinoScreen::ShowGameSelection() {
    if (!gameSelectionContent) {
        return;
    }
    Engine::Ref<Engine::SceneObject> list = gameSelectionContent;
    auto showList = [list] {
        if (list) {
            list->SetActive(true);
        }
    };
    // Uses the inner switcher and sliding group; the outer ones would treat the list as a main
    // screen and replace the casino itself.
    SwitchWithDefaultBehaviour(casinoScreenSwitching.Get(), *gameSelectionContent, casinoSlidingScreensGroup.Get(),
                               std::function<void()>(showList));
}

void CasinoScreen::Open() {
    *opened = true;
    // With the casino already showing, another press on its button only leads back to the list,
    // for example from the bet page, without switching the main screen again.
    if (screenSwitching && screenSwitching->CurrentScreen() == &GetSceneObject()) {
        ShowGameSelection();
        return;
    }
    SwitchWithDefaultBehaviour(screenSwitching.Get(), GetSceneObject(), slidingScreensGroup.Get(),
                               WhileAlive(*this, &CasinoScreen::OpenImpl));
}

void CasinoScreen::OpenImpl(bool asReturn) {
    GetSceneObject().SetActive(true);
    Switchers().MarkOpened(GetSceneObject(), asReturn);
    // Entering the casino always starts from the list, whatever page was left open.
    if (casinoScreenSwitching) {
        // Must come before ShowGameSelection: that call makes the list the current page, and
        // closing afterwards would take away the list just shown.
        casinoScreenSwitching->CloseCurrent();
    }
    ShowGameSelection();
}

void CasinoScreen::Close() {
    Switchers().MarkClosed(GetSceneObject());
    *opened = false;
    GetSceneObject().SetActive(false);
}

std::vector<CasinoScreen::CasinoGame> CasinoScreen::GetGames() const {
    // The lambda gets its own Refs and not this, so a row may keep the action longer than the
    // screen lives; each Ref is tested when used.
    Engine::Ref<Casino::CasinoBetScreen> bet = casinoBetScreen;
    Engine::Ref<Casino::CasinoBlackJackScreen> table = casinoBlackJackScreen;
    auto playBlackJack = [bet, table] {
        if (!bet) {
            return;
        }
        // The table opens only from this callback, once the bet screen supplies a stake, so a bet
        // that is never placed leaves it closed.
        bet->Open([table](const BigRational& stake) {
            if (table) {
                table->Open(stake);
            }
        });
    };
    // A game still to come has a null action as well as the flag. The flag changes only the row's
    // look; it is the null action that makes a press do nothing.
    return {
        {BlackJackTitle, playBlackJack, false, "\xF0\x9F\x83\x8F"}, // joker card
        {SlotsTitle, nullptr, true, "\xF0\x9F\x8E\xB0"},            // slot machine
    };
}

std::vector<CasinoGameItem*> CasinoScreen::SpawnItems() {
    std::vector<CasinoGameItem*> rows;
    // Without a template there is nothing to make rows from, so the list stays empty.
    if (casinoGamesItemsPool.InstanceTemplate() == nullptr) {
        return rows;
    }
    const std::vector<CasinoGame> games = GetGames();
    casinoGamesItemsPool.PrepareInstances(static_cast<int>(games.size()));
    const auto& instances = casinoGamesItemsPool.Instances();
    // Stops at the shorter of the two lists, so a pool that gave fewer rows than asked leaves the
    // last games out.
    for (std::size_t i = 0; i < games.size() && i < instances.size(); ++i) {
        if (CasinoGameItem* row = instances[i].Get()) {
            // Named after its game, so the row can be found by its path.
            row->GetSceneObject().SetName(games[i].Title);
            row->Set(games[i].Title, games[i].OnPlay, games[i].ComingSoon);
            row->SetIcon(games[i].Icon);
            rows.push_back(row);
        }
    }
    return rows;
}

} // namespace Quelt
