/*
 * Shows how a blackjack round ended and runs the caller's new-round action at most once. Open
 * stores the action, shows the popup and picks title, colour and haptic from the result.
 * StartNewRound takes the action out again, closes the popup and only then calls it.
 */
#include "game/ui/CasinoBlackJackResultPopup.hpp"

#include "engine/haptics/Haptics.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/ui/ScreenWiring.hpp"

#include <utility>

namespace Quelt {

void CasinoBlackJackResultPopup::SetGameplay(Gameplay& value) {
    gameplay = Engine::Ref<Gameplay>(value);
}

void CasinoBlackJackResultPopup::OnBeforeFirstFrame() {
    HideIfUnset();
    OnTapWhileAlive(newRoundButton, *this, [](CasinoBlackJackResultPopup& target) { target.StartNewRound(); });
}

void CasinoBlackJackResultPopup::StartNewRound() {
    // Taken before the close, so a second tap while the popup fades out starts nothing more.
    std::function<void()> action = std::exchange(*onNewRound, nullptr);
    // The action has already been taken out, so a press on a popup that is not open drops it for
    // good.
    if (IsOpen() != true) {
        return;
    }
    // Closing comes first because the action may lead to this popup being opened again, and a
    // later close would shut the new one.
    Close();
    if (action) {
        action();
    }
}

void CasinoBlackJackResultPopup::Open(Casino::RoundResultType result, const BigRational& moneyChange,
                                      std::function<void()> newRound) {
    *onNewRound = std::move(newRound);
    OpenPopup();
    // The draw look is the starting value, so Draw needs no assignments and a result without a
    // case would also show as a draw.
    const char* title = DrawTitle;
    Engine::Color color = drawTextColor;
    Engine::HapticPreset preset = Engine::HapticPreset::LightImpact;
    switch (result) {
    case Casino::RoundResultType::PlayerWin:
        title = WinTitle;
        color = winTextColor;
        preset = Engine::HapticPreset::Success;
        break;
    case Casino::RoundResultType::DealerWin:
        title = LoseTitle;
        color = loseTextColor;
        preset = Engine::HapticPreset::Failure;
        break;
    case Casino::RoundResultType::Draw:
        break;
    }
    if (titleText) {
        titleText->SetText(title);
    }
    if (moneyText) {
        moneyText->SetText(Gameplay::GetMoneyString(moneyChange, true, false, false, true));
        moneyText->SetColor(color);
    }
    Engine::Haptics::PlayPreset(preset);
}

void CasinoBlackJackResultPopup::Close() {
    ClosePopup();
}

} // namespace Quelt
