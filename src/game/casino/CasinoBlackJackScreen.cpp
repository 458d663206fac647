/*
 * Plays a blackjack round on screen, from the stake to the payout. Open limits the stake, makes a
 * game, subscribes to its events and starts the round; the handlers for drawn and revealed cards
 * push their animations into cardDrawsQueue instead of playing them at once. AnimateRound takes
 * them out at a fixed pace and, once the queue is empty and the rules report RoundOver, settles
 * the stake and opens the result popup. UpdateButtons reads the same queue, so hit and stand stay
 * disabled while cards wait. The popup's callback goes through Close to the bet screen, whose
 * stake opens the next round.
 */
#include "game/casino/CasinoBlackJackScreen.hpp"

#include "engine/log/Log.hpp"
#include "engine/routine/RoutineWaits.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "game/casino/CasinoBetScreen.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/ui/CasinoBlackJackResultPopup.hpp"
#include "game/ui/HideableTabsSwitcher.hpp"
#include "game/ui/MainScreenRegistration.hpp"
#include "game/ui/MainUI.hpp"
#include "game/ui/ScreenSwitching.hpp"

#include <algorithm>
#include <utility>

namespace Quelt::Casino {

// Without a gameplay LimitStake turns every stake into 0, ShowInitialDealCards paints nothing and
// SettleRound moves no money.
void CasinoBlackJackScreen::SetGameplay(Gameplay& value) {
    gameplay = Engine::Ref<Gameplay>(value);
}

void CasinoBlackJackScreen::OnBeforeFirstFrame() {
    // An empty value means that neither Open nor Close has run yet. If the table was opened before
    // its first frame, it must not be hidden again here.
    if (!open->has_value()) {
        *open = false;
        GetSceneObject().SetActive(false);
    }
    Engine::Ref<CasinoBlackJackScreen> self(this);
    if (hitButton) {
        hitButton->AddListener([self] {
            // Game() is null before the first opening and after Close, and the listeners outlive
            // each round, so both have to check it.
            if (self && self->Game() != nullptr) {
                self->Game()->Hit();
                self->UpdateButtons();
            }
        });
    }
    if (standButton) {
        standButton->AddListener([self] {
            if (self && self->Game() != nullptr) {
                self->Game()->Stand();
                self->UpdateButtons();
            }
        });
    }
    RegisterMainScreen(GetSceneObject(), {nullptr, nullptr, slidingScreensGroup.Get(), screenSwitching.Get()}, nullptr,
                       WhileAlive(*this, &CasinoBlackJackScreen::Close));
}

void CasinoBlackJackScreen::Open(const BigRational& stake) {
    if (*open == true) {
        return;
    }
    Engine::Ref<CasinoBlackJackScreen> self(this);
    // The stake is captured by value because the switch may run this action after the caller's
    // reference is gone.
    auto openAction = [self, stake] {
        if (self) {
            self->OpenImpl(stake);
        }
    };
    if (!screenSwitching) {
        openAction();
        return;
    }
    screenSwitching->Switch(
        screenSwitching->CreateDefaultSwitchScreenBehaviour(GetSceneObject(), slidingScreensGroup.Get(), openAction),
        false);
}

// Clamps the stake to the range from 0 to the money held: with 200 held, 500 becomes 200 and -5
// becomes 0. Debt counts as nothing held.
BigRational CasinoBlackJackScreen::LimitStake(const BigRational& stake) const {
    const BigRational held = gameplay ? BigRational::Max(gameplay->GameState().Money, 0) : BigRational(0);
    const BigRational limited = BigRational::Max(BigRational::Min(stake, held), 0);
    if (limited != stake) {
        Engine::Log::Warning("A blackjack stake of " + stake.ToString() +
                                 " was limited to the money held: " + limited.ToString(),
                             GetName());
    }
    return limited;
}

void CasinoBlackJackScreen::OpenImpl(const BigRational& stake) {
    // A return to the table while a round is open must not deal another one.
    if (*open == true) {
        return;
    }
    *open = true;
    GetSceneObject().SetActive(true);
    *betValue = LimitStake(stake);
    *settled = false;
    // Actions left from an earlier round would otherwise play on the new cards.
    cardDrawsQueue->clear();

    std::shared_ptr<BlackjackGame> game = gameFactory ? gameFactory() : nullptr;
    *blackjackGame = game ? std::move(game) : std::make_shared<BlackjackGame>();
    BlackjackGame& rules = **blackjackGame;
    Engine::Ref<CasinoBlackJackScreen> self(this);
    Subscriptions& ids = *subscriptions;
    // The handlers capture a Ref instead of a bare pointer, so an event raised after the screen is
    // gone does nothing. The ids are kept because Close needs them to unsubscribe.
    ids.result = rules.OnRoundResult.Subscribe([self](RoundResultType result) {
        if (self) {
            self->OnRoundResult(result);
        }
    });
    ids.dealerDrawn = rules.OnDealerCardDrawn.Subscribe([self](std::shared_ptr<TableCard> card) {
        if (self) {
            self->OnDealerCardDrawn(card);
        }
    });
    ids.dealerRevealed = rules.OnDealerCardRevealed.Subscribe([self](std::shared_ptr<TableCard> card) {
        if (self) {
            self->OnDealerCardRevealed(card);
        }
    });
    ids.playerDrawn = rules.OnPlayerCardDrawn.Subscribe([self](std::shared_ptr<TableCard> card) {
        if (self) {
            self->OnPlayerCardDrawn(card);
        }
    });
    // Must come after the subscriptions: a card reported during this call gets its animation only
    // through the handlers above.
    rules.NewRound();
    // Set paints a card without touching its scale, so views that OnCardDrawn has collapsed stay
    // collapsed until their queued deal runs.
    ShowInitialDealCards();
    UpdateScoreUI();
    UpdateButtons();

    // Two routines at once would take actions from the same queue and both go on to settle the
    // round.
    if (*animationRoutine) {
        StopRoutine(*animationRoutine);
    }
    *animationRoutine = StartRoutine(AnimateRound());
    if (!*holdsInputLock) {
        *holdsInputLock = true;
        if (mainUI) {
            mainUI->LockTopBottomInputs();
        }
        if (workTabsSwitcher) {
            workTabsSwitcher->RegisterHideRequester(this);
        }
    }
}

void CasinoBlackJackScreen::Close() {
    *open = false;
    GetSceneObject().SetActive(false);
    // Taking the game out of the field first makes Game() null, so a second Close skips this
    // block, while the local pointer keeps the rules alive until all four handlers are removed.
    if (const std::shared_ptr<BlackjackGame> game = std::exchange(*blackjackGame, nullptr)) {
        const Subscriptions& ids = *subscriptions;
        game->OnRoundResult.Unsubscribe(ids.result);
        game->OnDealerCardDrawn.Unsubscribe(ids.dealerDrawn);
        game->OnDealerCardRevealed.Unsubscribe(ids.dealerRevealed);
        game->OnPlayerCardDrawn.Unsubscribe(ids.playerDrawn);
    }
    cardDrawsQueue->clear();
    if (*animationRoutine) {
        StopRoutine(*animationRoutine);
        *animationRoutine = Engine::RoutineHandle();
    }
    // Only what this table locked is unlocked: a second close (the slide-out after the result's
    // new round) must not take away a hide request that is not its own.
    if (*holdsInputLock) {
        *holdsInputLock = false;
        if (mainUI) {
            mainUI->UnlockTopBottomInputs();
        }
        if (workTabsSwitcher) {
            workTabsSwitcher->UnregisterHideRequester(this);
        }
    }
}

void CasinoBlackJackScreen::OnPlayerCardDrawn(const std::shared_ptr<TableCard>& card) {
    if (Game() != nullptr) {
        OnCardDrawn(playerCardsPool, Game()->PlayerHand(), card);
    }
}

void CasinoBlackJackScreen::OnDealerCardDrawn(const std::shared_ptr<TableCard>& card) {
    if (Game() != nullptr) {
        OnCardDrawn(dealerCardsPool, Game()->DealerHand(), card);
    }
}

// Expects the rules to have added the card to the end of the hand already: for a third card the
// hand size is 3 and the view at index 2 is painted. Painting happens now, but the view stays
// collapsed until its queued action runs.
void CasinoBlackJackScreen::OnCardDrawn(Utility::FieldPool<CasinoCard>& pool, const Hand& hand,
                                        const std::shared_ptr<TableCard>& card) {
    if (pool.InstanceTemplate() == nullptr || hand.empty()) {
        return;
    }
    pool.PrepareInstances(static_cast<int>(hand.size()));
    // Runs after PrepareInstances because only existing views can be placed. The whole hand is
    // placed again, since a sixth card narrows the spacing of the first five.
    UpdateCardsPositions();
    CasinoCard* view = pool.Instances().at(hand.size() - 1).Get();
    if (view == nullptr) {
        return;
    }
    view->Set(card);
    view->ShowHidden();
    Engine::Ref<CasinoBlackJackScreen> self(this);
    Engine::Ref<CasinoCard> shown(view);
    // Read now and not when the action plays: the rules may turn the card over in the meantime,
    // and it must still be dealt face down before its queued reveal.
    const bool faceUp = card && card->FaceUp;
    cardDrawsQueue->push_back([self, shown, faceUp] {
        if (shown) {
            shown->AnimateDeal(faceUp);
        }
        if (self) {
            self->UpdateScoreUI();
        }
    });
}

void CasinoBlackJackScreen::OnDealerCardRevealed(const std::shared_ptr<TableCard>& card) {
    Engine::Ref<CasinoBlackJackScreen> self(this);
    // Queued behind the deals already waiting, so a card is never turned before it has been dealt.
    // The view is looked up when the action runs, by the identity of the shared card.
    cardDrawsQueue->push_back([self, card] {
        if (!self) {
            return;
        }
        for (const auto& view : self->dealerCardsPool.Instances()) {
            if (view && view->Card() == card) {
                view->AnimateReveal();
                break;
            }
        }
        self->UpdateScoreUI();
    });
}

// Nothing to do at this moment: cards may still be waiting, so AnimateRound reads the game's
// Result itself once the queue has drained.
void CasinoBlackJackScreen::OnRoundResult(RoundResultType) {}

void CasinoBlackJackScreen::PlaceHand(Utility::FieldPool<CasinoCard>& pool, std::size_t count) {
    const CasinoCard* templateView = pool.InstanceTemplate();
    const Engine::InterfaceRect* templateRect =
        templateView != nullptr ? templateView->GetSceneObject().GetComponent<Engine::InterfaceRect>() : nullptr;
    // A count of 0 must stop here, before the division below.
    if (templateRect == nullptr || count == 0) {
        return;
    }
    const Engine::Vector2 origin = templateRect->GetAnchoredPosition();
    // Five cards lie 100 apart; eight get 500 / 8 = 62.5, which puts the last one 437.5 to the
    // right of the template.
    const float spacing = std::min(HandWidth / static_cast<float>(count), CardSpacing);
    const auto& views = pool.Instances();
    // Bounded by the views as well, because OnCardDrawn prepares one pool and then places both
    // hands, so the other pool may still have fewer views than cards.
    for (std::size_t i = 0; i < count && i < views.size(); ++i) {
        if (auto* rect = views[i] ? views[i]->GetSceneObject().GetComponent<Engine::InterfaceRect>() : nullptr) {
            rect->SetAnchoredPosition({origin.x + spacing * static_cast<float>(i), origin.y});
        }
    }
}

void CasinoBlackJackScreen::UpdateCardsPositions() {
    if (BlackjackGame* game = Game()) {
        PlaceHand(dealerCardsPool, game->DealerHand().size());
        PlaceHand(playerCardsPool, game->PlayerHand().size());
    }
}

void CasinoBlackJackScreen::ShowHand(Utility::FieldPool<CasinoCard>& pool, const Hand& hand) {
    if (pool.InstanceTemplate() == nullptr) {
        return;
    }
    pool.PrepareInstances(static_cast<int>(hand.size()));
    const auto& views = pool.Instances();
    for (std::size_t i = 0; i < hand.size() && i < views.size(); ++i) {
        if (views[i]) {
            views[i]->Set(hand[i]);
        }
    }
}

void CasinoBlackJackScreen::ShowInitialDealCards() {
    BlackjackGame* game = Game();
    if (!gameplay || game == nullptr) {
        return;
    }
    ShowHand(dealerCardsPool, game->DealerHand());
    ShowHand(playerCardsPool, game->PlayerHand());
    UpdateCardsPositions();
}

// An ace and a six give "7/17"; with a ten added the ace counts 1 and the text is "17". NotVisible
// has to be tested first, because a hidden hand can also be soft and its Total is -1.
std::string CasinoBlackJackScreen::GetHandValueScoreText(const HandValue& value) {
    if (value.NotVisible) {
        return "?";
    }
    if (value.IsSoft) {
        return std::to_string(value.TotalMinimal) + "/" + std::to_string(value.Total);
    }
    return std::to_string(value.Total);
}

void CasinoBlackJackScreen::UpdateScoreUI() {
    BlackjackGame* game = Game();
    if (game == nullptr) {
        return;
    }
    if (dealerHandValueText) {
        dealerHandValueText->SetText(GetHandValueScoreText(HandValue::FromCards(game->DealerHand())));
    }
    if (playerHandValueText) {
        playerHandValueText->SetText(GetHandValueScoreText(HandValue::FromCards(game->PlayerHand())));
    }
}

void CasinoBlackJackScreen::SetButtonInteractable(Engine::Button* button, bool interactable) {
    if (button == nullptr) {
        return;
    }
    button->SetInteractable(interactable);
    if (auto* image = button->GetSceneObject().GetComponent<Engine::InterfaceImage>()) {
        image->SetOverrideSprite(interactable ? nullptr : inactiveButtonSprite);
    }
}

void CasinoBlackJackScreen::UpdateButtons() {
    if (betValueText) {
        betValueText->SetText(Gameplay::GetMoneyString(*betValue, true, false, false, true));
    }
    const BlackjackGame* game = Game();
    // PlayerTurn alone is not enough: the rules can already be waiting for the player while the
    // cards are still being dealt on screen.
    const bool playable = cardDrawsQueue->empty() && game != nullptr && game->State() == RoundState::PlayerTurn;
    SetButtonInteractable(hitButton.Get(), playable);
    SetButtonInteractable(standButton.Get(), playable);
}

// Four cards queued at the opening start at about 0.5, 0.725, 0.95 and 1.175 seconds. CardInterval
// is longer than a deal or a reveal (0.15 seconds each), so each animation can finish before the
// next begins.
Engine::Routine CasinoBlackJackScreen::AnimateRound() {
    co_await Engine::WaitSeconds(StartDelay);
    while (true) {
        co_await Engine::WaitUntil([this] {
            return !cardDrawsQueue->empty() || (Game() != nullptr && Game()->State() == RoundState::RoundOver);
        });
        // An empty queue after the wait means the round is over. While actions remain they play
        // first, so the dealer's last cards are shown before the result.
        if (cardDrawsQueue->empty()) {
            break;
        }
        // Taken out of the queue before it runs, so that after the last action UpdateButtons finds
        // the queue empty and can enable the buttons.
        std::function<void()> action = std::move(cardDrawsQueue->front());
        cardDrawsQueue->pop_front();
        if (action) {
            action();
        }
        UpdateButtons();
        co_await Engine::WaitSeconds(CardInterval);
    }
    const BlackjackGame* game = Game();
    if (game == nullptr || !game->Result.has_value()) {
        Engine::Log::Error("A blackjack round ended without a result; no money was moved", GetName());
        co_return;
    }
    const RoundResultType result = *game->Result;
    // The money moves before the delay, so a Close during ResultDelay drops the popup but not the
    // settlement.
    const BigRational change = SettleRound(result);
    co_await Engine::WaitSeconds(ResultDelay);
    OpenResult(result, change);
}

// The stake is not taken when the cards are dealt, so a win adds it, a loss removes it and a draw
// changes nothing: 50 gives +50, -50 or 0. A two-card 21 has no case of its own and pays like any
// other win.
BigRational CasinoBlackJackScreen::SettleRound(RoundResultType result) {
    if (*settled) {
        Engine::Log::Error("A blackjack round was about to be settled twice; the second settlement was refused",
                           GetName());
        return 0;
    }
    *settled = true;
    if (!gameplay) {
        return 0;
    }
    switch (result) {
    case RoundResultType::PlayerWin:
        gameplay->EarnJobMoney(*betValue);
        return *betValue;
    case RoundResultType::DealerWin: {
        // The stake was within the money when dealt; the loss still takes no more than is held now.
        const BigRational held = BigRational::Max(gameplay->GameState().Money, 0);
        // With a stake of 50 and only 30 left, 30 is removed and -30 is reported to the popup.
        const BigRational loss = BigRational::Min(*betValue, held);
        gameplay->RemoveMoney(loss);
        return loss * -1;
    }
    case RoundResultType::Draw:
        break;
    }
    return 0;
}

void CasinoBlackJackScreen::OpenResult(RoundResultType result, const BigRational& moneyChange) {
    if (!casinoBlackJackResultPopup) {
        return;
    }
    Engine::Ref<CasinoBlackJackScreen> self(this);
    casinoBlackJackResultPopup->Open(result, moneyChange, [self] {
        if (!self) {
            return;
        }
        // Has to come before the next stake arrives, because Open returns at once while the table
        // still counts as open.
        self->Close();
        if (self->casinoBetScreen) {
            self->casinoBetScreen->Open([self](const BigRational& stake) {
                if (self) {
                    self->Open(stake);
                }
            });
        }
    });
}

} // namespace Quelt::Casino
