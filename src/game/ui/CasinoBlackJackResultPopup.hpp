/*
 * Declares the popup that ends a blackjack round. The caller gives the result, the money change
 * and what a new round means in a single Open call, so the popup knows nothing of the table
 * itself.
 */
#pragma once

#include "engine/math/Color.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/casino/RoundResultType.hpp"
#include "game/money/BigRational.hpp"
#include "game/ui/Popup.hpp"

#include <functional>

namespace Quelt {

class Gameplay;

// Closes a blackjack round: who won, the money won or lost, and a new round.
class CasinoBlackJackResultPopup : public Popup {
public:
    static constexpr const char* WinTitle = "You've won!";
    static constexpr const char* LoseTitle = "You've lost!";
    static constexpr const char* DrawTitle = "Draw!";

    Engine::Ref<Engine::RichTextLabel> titleText;
    Engine::Ref<Engine::RichTextLabel> moneyText;
    Engine::Ref<Engine::Button> newRoundButton;
    // The three colours tint the money text only; the title keeps its own. They stay white unless
    // set from outside.
    Engine::Color winTextColor = Engine::Color::White();
    Engine::Color loseTextColor = Engine::Color::White();
    Engine::Color drawTextColor = Engine::Color::White();

    void SetGameplay(Gameplay& value);
    void Open(Casino::RoundResultType result, const BigRational& moneyChange, std::function<void()> onNewRound);
    void Close();

protected:
    void OnBeforeFirstFrame() override;

private:
    void StartNewRound();

    Engine::Ref<Gameplay> gameplay;
    // Holds the action of the latest Open. It is emptied by the first tap on the new round button.
    Engine::RuntimeField<std::function<void()>> onNewRound;
};

} // namespace Quelt
