/*
 * Declares the bar above the screens and the small controller behind each vital. The plain setters
 * can be used on their own, while SetGameplay ties the bar to a rules object that then drives it.
 * Every route to a vital's bar passes through its controller, which holds the last value and
 * maximum and so can redraw after either changes.
 */
#pragma once

#include "engine/events/Event.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/money/BigRational.hpp"
#include "game/ui/MainOverlayAvatar.hpp"
#include "game/ui/MainOverlayStatusBar.hpp"

#include <memory>

namespace Quelt {

class Gameplay;
class GameState;

// The bar above the screens: money, the avatar with level and progress, the three vitals and the
// settings button.
class MainOverlayTopBar : public Engine::Component {
public:
    // Keeps one vital's numbers and redraws its bar.
    class StatusBarController {
    public:
        explicit StatusBarController(MainOverlayStatusBar* statusBar) : statusBar(statusBar) {}

        // Stores the value and redraws the bar at once, without animation.
        void SetValue(int newValue);
        void SetValueAnimated(int newValue);
        void SetMaxValue(int newMaxValue);
        // Draws the stored pair again; does nothing when there is no bar.
        void UpdateVisuals();

    private:
        int value = 0;
        // Starts at 0, so the maximum should be set before the first value for the ratio to mean
        // anything.
        int maxValue = 0;
        Engine::Ref<MainOverlayStatusBar> statusBar;
    };

    Engine::Ref<Engine::RichTextLabel> moneyTextField;
    Engine::Ref<Engine::Button> settingsBtn;
    Engine::Ref<MainOverlayAvatar> avatar;
    Engine::Ref<MainOverlayStatusBar> healthBar;
    Engine::Ref<MainOverlayStatusBar> energyBar;
    Engine::Ref<MainOverlayStatusBar> hungerBar;

    Engine::Event<>& OnSettingsPress() { return *onSettingsPress; }

    // Binds the events and draws the present state straight away, without waiting for the next
    // frame.
    void SetGameplay(Gameplay& gameplay);
    // None while the rules object is unset.
    Quelt::GameState* GameState() const;

    void SetHealth(int value);
    void SetEnergy(int value);
    void SetHunger(int value);
    void SetMaxHealth(int value);
    void SetMaxEnergy(int value);
    void SetMaxHunger(int value);
    void SetHealthAnimated(int value);
    void SetEnergyAnimated(int value);
    void SetHungerAnimated(int value);
    void SetLevel(int level);
    void SetLevelProgress(float progress);
    void SetAvatarSprite(Engine::SpritePtr sprite);
    void SetMoney(const BigRational& money);

protected:
    void OnCreate() override;
    void OnBeforeFirstFrame() override;
    void OnFrame() override;

private:
    // Covers only what has no event subscription; the vitals are not touched here.
    void Redraw();
    // Can be repeated at will, as controllers that already exist are kept with their numbers.
    void EnsureControllers();
    // The controllers exist from creation on; made here when a setter comes first.
    static StatusBarController& Controller(Engine::RuntimeField<std::shared_ptr<StatusBarController>>& field,
                                           const Engine::Ref<MainOverlayStatusBar>& bar);

    Engine::RuntimeField<Engine::Event<>> onSettingsPress;
    // Shared pointers let the event handlers hold weak ones and notice when the controllers are
    // gone. These fields are the lasting owners, so the controllers go with this component.
    Engine::RuntimeField<std::shared_ptr<StatusBarController>> healthBarController;
    Engine::RuntimeField<std::shared_ptr<StatusBarController>> energyBarController;
    Engine::RuntimeField<std::shared_ptr<StatusBarController>> hungerBarController;
    // While unset, GameState returns null and the per-frame redraw does nothing, which leaves the
    // bar to direct callers of the setters.
    Engine::Ref<Gameplay> gameplay;
};

} // namespace Quelt
