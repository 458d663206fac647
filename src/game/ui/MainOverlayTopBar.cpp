/*
 * Connects the top bar to the rules object. Health, energy and hunger arrive by event: a handler
 * reads the new number from the game state and gives it to that vital's controller, which
 * remembers it and redraws the bar. Money, level, progress and the avatar's picture are instead
 * read again every frame in Redraw. The setters also work without a rules object, and Redraw then
 * leaves what they showed untouched.
 */
#include "game/ui/MainOverlayTopBar.hpp"

#include "engine/log/Log.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/ui/EmojiSprites.hpp"

namespace Quelt {

void MainOverlayTopBar::StatusBarController::SetValue(int newValue) {
    value = newValue;
    UpdateVisuals();
}

// Does not go through UpdateVisuals, which would set the bar to the new value without the
// animation.
void MainOverlayTopBar::StatusBarController::SetValueAnimated(int newValue) {
    value = newValue;
    if (statusBar) {
        statusBar->SetProgressAnimated(value, maxValue, false);
    }
}

// Redraws with the remembered value, so a change of maximum needs no new value from the caller.
void MainOverlayTopBar::StatusBarController::SetMaxValue(int newMaxValue) {
    maxValue = newMaxValue;
    UpdateVisuals();
}

void MainOverlayTopBar::StatusBarController::UpdateVisuals() {
    if (statusBar) {
        statusBar->SetProgress(value, maxValue);
    }
}

void MainOverlayTopBar::OnCreate() {
    EnsureControllers();
}

void MainOverlayTopBar::EnsureControllers() {
    Controller(healthBarController, healthBar);
    Controller(energyBarController, energyBar);
    Controller(hungerBarController, hungerBar);
}

// Creates the controller on first use and returns the same one afterwards. The bar is taken at
// that moment, so a bar reference assigned later does not reach an existing controller.
MainOverlayTopBar::StatusBarController&
MainOverlayTopBar::Controller(Engine::RuntimeField<std::shared_ptr<StatusBarController>>& field,
                              const Engine::Ref<MainOverlayStatusBar>& bar) {
    if (!*field) {
        *field = std::make_shared<StatusBarController>(bar.Get());
    }
    return **field;
}

void MainOverlayTopBar::OnBeforeFirstFrame() {
    if (settingsBtn) {
        Engine::Ref<MainOverlayTopBar> self(this);
        settingsBtn->AddListener([self] {
            if (self) {
                Engine::Log::Info("Open settings");
                self->OnSettingsPress().Raise();
            }
        });
    }
}

Quelt::GameState* MainOverlayTopBar::GameState() const {
    // The rules object is handed over while it starts play, once its state exists.
    return gameplay ? &gameplay->GameState() : nullptr;
}

// Subscribes to the six vital events, then copies the present numbers, since the events report
// only later changes. Each call adds its own set of subscriptions, so one call per rules object is
// enough.
void MainOverlayTopBar::SetGameplay(Gameplay& value) {
    gameplay = Engine::Ref<Gameplay>(value);
    // This may run before OnCreate, and the weak pointers below need existing controllers to point
    // to.
    EnsureControllers();
    std::weak_ptr<StatusBarController> health = *healthBarController;
    std::weak_ptr<StatusBarController> energy = *energyBarController;
    std::weak_ptr<StatusBarController> hunger = *hungerBarController;
    Engine::Ref<Gameplay> rules = gameplay;
    // Each handler reads the new value from the state; the controllers die with this component.
    auto bind = [&rules](Engine::Event<>& event, std::weak_ptr<StatusBarController> controller, bool maximum,
                         Quelt::GameState::LimitedValue Quelt::GameState::*vital) {
        // The handler holds the controller weakly, so a subscription does not keep it alive after
        // the bar is gone. The member pointer picks the vital: with &GameState::Energy and maximum
        // false, the handler animates the energy bar to Energy.CurrentValue.
        event.Subscribe([rules, controller, maximum, vital] {
            auto alive = controller.lock();
            if (!alive || !rules) {
                return;
            }
            const auto& limited = rules->GameState().*vital;
            if (maximum) {
                alive->SetMaxValue(limited.MaxValue);
            } else {
                alive->SetValueAnimated(limited.CurrentValue);
            }
        });
    };
    bind(value.OnHealthChanged, health, false, &Quelt::GameState::Health);
    bind(value.OnEnergyChanged, energy, false, &Quelt::GameState::Energy);
    bind(value.OnHungerChanged, hunger, false, &Quelt::GameState::Hunger);
    bind(value.OnMaxHealthChanged, health, true, &Quelt::GameState::Health);
    bind(value.OnMaxEnergyChanged, energy, true, &Quelt::GameState::Energy);
    bind(value.OnMaxHungerChanged, hunger, true, &Quelt::GameState::Hunger);

    if (Quelt::GameState* state = GameState()) {
        // Maxima go first: a new controller has maximum 0, and a value set before it would be
        // divided by that 0.
        SetMaxHealth(state->Health.MaxValue);
        SetMaxEnergy(state->Energy.MaxValue);
        SetMaxHunger(state->Hunger.MaxValue);
        SetHealth(state->Health.CurrentValue);
        SetEnergy(state->Energy.CurrentValue);
        SetHunger(state->Hunger.CurrentValue);
    }
    Redraw();
}

// Runs every frame because nothing here subscribes to changes of money, level or job.
void MainOverlayTopBar::OnFrame() {
    Redraw();
}

void MainOverlayTopBar::Redraw() {
    Quelt::GameState* state = GameState();
    if (state == nullptr) {
        return;
    }
    SetMoney(state->Money);
    SetLevel(state->Level);
    // Using gameplay unchecked is fine here, as GameState returned a state and does so only when
    // gameplay is set.
    SetLevelProgress(gameplay->GetLevelUpProgress());
    const Job* job = gameplay->GetCurrentJob();
    // Having no job gives a null sprite, for which the avatar switches its picture off.
    SetAvatarSprite(job != nullptr ? EmojiSprites::Get(job->Icon) : nullptr);
}

// This and the setters below go through Controller, so they can be called before OnCreate; the
// number is remembered even if the bar is not set.
void MainOverlayTopBar::SetHealth(int value) {
    Controller(healthBarController, healthBar).SetValue(value);
}
void MainOverlayTopBar::SetEnergy(int value) {
    Controller(energyBarController, energyBar).SetValue(value);
}
void MainOverlayTopBar::SetHunger(int value) {
    Controller(hungerBarController, hungerBar).SetValue(value);
}
void MainOverlayTopBar::SetMaxHealth(int value) {
    Controller(healthBarController, healthBar).SetMaxValue(value);
}
void MainOverlayTopBar::SetMaxEnergy(int value) {
    Controller(energyBarController, energyBar).SetMaxValue(value);
}
void MainOverlayTopBar::SetMaxHunger(int value) {
    Controller(hungerBarController, hungerBar).SetMaxValue(value);
}
// The animated setters take only a current value; the maximum is the one the controller already
// holds.
void MainOverlayTopBar::SetHealthAnimated(int value) {
    Controller(healthBarController, healthBar).SetValueAnimated(value);
}
void MainOverlayTopBar::SetEnergyAnimated(int value) {
    Controller(energyBarController, energyBar).SetValueAnimated(value);
}
void MainOverlayTopBar::SetHungerAnimated(int value) {
    Controller(hungerBarController, hungerBar).SetValueAnimated(value);
}

void MainOverlayTopBar::SetLevel(int level) {
    if (avatar) {
        avatar->SetLevel(level);
    }
}

void MainOverlayTopBar::SetLevelProgress(float progress) {
    if (avatar) {
        avatar->SetLevelProgress(progress);
    }
}

void MainOverlayTopBar::SetAvatarSprite(Engine::SpritePtr sprite) {
    if (avatar) {
        avatar->SetSprite(std::move(sprite));
    }
}

void MainOverlayTopBar::SetMoney(const BigRational& money) {
    if (moneyTextField) {
        // The formatting is a static call, so money can be shown with no rules object set.
        moneyTextField->SetText(Gameplay::GetMoneyString(money, true, false, false, true));
    }
}

} // namespace Quelt
