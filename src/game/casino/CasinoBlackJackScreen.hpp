#pragma once

#include "engine/events/Event.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/routine/RoutineHandle.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/casino/BlackjackGame.hpp"
#include "game/casino/CasinoCard.hpp"
#include "game/money/BigRational.hpp"
#include "utility/FieldPool.hpp"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Quelt {
class CasinoBlackJackResultPopup;
class Gameplay;
class HideableTabsSwitcher;
class MainUI;
class ScreenSwitching;
class SlidingScreensGroup;
} // namespace Quelt

namespace Quelt::Casino {

class CasinoBetScreen;

// The blackjack table: deals one round of a fresh game, animates every card the rules report one
// after another, lets the player hit or stand once the animations have played, settles the stake
// when the round is over and offers a new round. The top and bottom bars and the work tabs are
// blocked while the table is open.
class CasinoBlackJackScreen : public Engine::Component {
public:
    static constexpr float StartDelay = 0.5f;
    static constexpr float CardInterval = 0.225f;
    static constexpr float ResultDelay = 0.2f;
    // Widest spread of a hand, and the spacing of up to five cards.
    static constexpr float HandWidth = 500.0f;
    static constexpr float CardSpacing = 100.0f;

    Engine::Ref<CasinoBlackJackResultPopup> casinoBlackJackResultPopup;
    Engine::Ref<CasinoBetScreen> casinoBetScreen;
    Engine::Ref<SlidingScreensGroup> slidingScreensGroup;
    Engine::Ref<ScreenSwitching> screenSwitching;
    Engine::Ref<HideableTabsSwitcher> workTabsSwitcher;
    Engine::Ref<MainUI> mainUI;
    Utility::FieldPool<CasinoCard> dealerCardsPool;
    Utility::FieldPool<CasinoCard> playerCardsPool;
    Engine::Ref<Engine::RichTextLabel> dealerHandValueText;
    Engine::Ref<Engine::RichTextLabel> playerHandValueText;
    Engine::Ref<Engine::RichTextLabel> betValueText;
    Engine::Ref<Engine::Button> hitButton;
    Engine::Ref<Engine::Button> standButton;
    Engine::SpritePtr inactiveButtonSprite;
    // Makes the game of each opening; a fresh shuffled deck unless a test stacks one.
    std::function<std::shared_ptr<BlackjackGame>()> gameFactory;

    std::optional<bool> IsOpen() const { return *open; }
    BlackjackGame* Game() const { return blackjackGame->get(); }
    const BigRational& BetValue() const { return *betValue; }
    // Card animations still waiting to play.
    std::size_t PendingAnimations() const { return cardDrawsQueue->size(); }

    void SetGameplay(Gameplay& value);
    void Open(const BigRational& stake);
    void Close();
    void UpdateButtons();
    void UpdateScoreUI();
    void UpdateCardsPositions();
    void ShowInitialDealCards();
    static std::string GetHandValueScoreText(const HandValue& value);

    void OnPlayerCardDrawn(const std::shared_ptr<TableCard>& card);
    void OnDealerCardDrawn(const std::shared_ptr<TableCard>& card);
    void OnDealerCardRevealed(const std::shared_ptr<TableCard>& card);
    void OnRoundResult(RoundResultType result);

protected:
    void OnBeforeFirstFrame() override;

private:
    struct Subscriptions {
        Engine::SubscriptionId result = 0;
        Engine::SubscriptionId dealerDrawn = 0;
        Engine::SubscriptionId dealerRevealed = 0;
        Engine::SubscriptionId playerDrawn = 0;
    };

    void OpenImpl(const BigRational& stake);
    void OnCardDrawn(Utility::FieldPool<CasinoCard>& pool, const Hand& hand, const std::shared_ptr<TableCard>& card);
    void PlaceHand(Utility::FieldPool<CasinoCard>& pool, std::size_t count);
    void ShowHand(Utility::FieldPool<CasinoCard>& pool, const Hand& hand);
    void SetButtonInteractable(Engine::Button* button, bool interactable);
    Engine::Routine AnimateRound();
    // Moves the stake once per round; returns the change of the money.
    BigRational SettleRound(RoundResultType result);
    void OpenResult(RoundResultType result, const BigRational& moneyChange);
    // The stake within the money held: never above it, never below zero.
    BigRational LimitStake(const BigRational& stake) const;

    Engine::Ref<Gameplay> gameplay;
    Engine::RuntimeField<std::optional<bool>> open;
    Engine::RuntimeField<BigRational> betValue;
    Engine::RuntimeField<std::shared_ptr<BlackjackGame>> blackjackGame;
    Engine::RuntimeField<Subscriptions> subscriptions;
    Engine::RuntimeField<std::deque<std::function<void()>>> cardDrawsQueue;
    Engine::RuntimeField<Engine::RoutineHandle> animationRoutine;
    // Whether this opening's round has moved its stake, and whether it holds the bars and tabs.
    Engine::RuntimeField<bool> settled;
    Engine::RuntimeField<bool> holdsInputLock;
};

} // namespace Quelt::Casino
