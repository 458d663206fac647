#pragma once

#include "engine/math/Color.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/money/BigRational.hpp"
#include "game/ui/Popup.hpp"

#include <functional>

namespace Quelt {

class Gameplay;

// Shown when the character dies: with a penalty the player may keep the money (the button stands
// for a watched advertisement and counts as watched when pressed) or continue and lose it.
class DeathPopup : public Popup {
public:
    static constexpr const char* NoPenaltyMessage = "You are a small fish so nothing happens.";
    static constexpr const char* PenaltyMessage = "You lose half of your money!";

    Engine::Ref<Engine::RichTextLabel> messageTextField;
    Engine::Ref<Engine::SceneObject> moneyLossSection;
    Engine::Ref<Engine::RichTextLabel> moneyLossTextField;
    Engine::Ref<Engine::Button> continueButton;
    Engine::Ref<Engine::InterfaceImage> continueBtnImage;
    Engine::Ref<Engine::RichTextLabel> continueBtnTextField;
    Engine::SpritePtr secondaryContinueBtnSprite;
    Engine::Color secondaryContinueBtnTextColor = Engine::Color::White();
    Engine::Ref<Engine::Button> dontLoseMoneyButton;

    void OpenNoPenalty(std::function<void()> onContinue);
    void OpenWithPenalty(const BigRational& moneyPenalty, std::function<void()> onContinue,
                         std::function<void()> onAdWatched);
    void Close();
    void SetGameplay(Gameplay& gameplay);

protected:
    void OnCreate() override;
    void OnBeforeFirstFrame() override;

private:
    void OpenCommon();
    void ShowPenaltyChoice(bool shown);

    Engine::Color originalTextColor = Engine::Color::White();
    Engine::Ref<Gameplay> gameplay;
    std::function<void()> onContinue;
    std::function<void()> onAdWatched;
};

} // namespace Quelt
