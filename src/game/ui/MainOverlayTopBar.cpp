#include "game/ui/MainOverlayTopBar.hpp"

#include "engine/log/Log.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/ui/EmojiSprites.hpp"

namespace Quelt {

void MainOverlayTopBar::StatusBarController::SetValue(int newValue) {
    value = newValue;
    UpdateVisuals();
}

void MainOverlayTopBar::StatusBarController::SetValueAnimated(int newValue) {
    value = newValue;
    if (statusBar) {
        statusBar->SetProgressAnimated(value, maxValue, false);
    }
}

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
    *healthBarController = std::make_shared<StatusBarController>(healthBar.Get());
    *energyBarController = std::make_shared<StatusBarController>(energyBar.Get());
    *hungerBarController = std::make_shared<StatusBarController>(hungerBar.Get());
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
    return gameplay && gameplay->Started() ? &gameplay->GameState() : nullptr;
}

void MainOverlayTopBar::SetGameplay(Gameplay& value) {
    gameplay = Engine::Ref<Gameplay>(value);
    std::weak_ptr<StatusBarController> health = *healthBarController;
    std::weak_ptr<StatusBarController> energy = *energyBarController;
    std::weak_ptr<StatusBarController> hunger = *hungerBarController;
    Engine::Ref<Gameplay> rules = gameplay;
    // Each handler reads the new value from the state; the controllers die with this component.
    auto bind = [&rules](Engine::Event<>& event, std::weak_ptr<StatusBarController> controller, bool maximum,
                         Quelt::GameState::LimitedValue Quelt::GameState::*vital) {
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
        SetMaxHealth(state->Health.MaxValue);
        SetMaxEnergy(state->Energy.MaxValue);
        SetMaxHunger(state->Hunger.MaxValue);
        SetHealth(state->Health.CurrentValue);
        SetEnergy(state->Energy.CurrentValue);
        SetHunger(state->Hunger.CurrentValue);
    }
    Redraw();
}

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
    SetLevelProgress(gameplay->GetLevelUpProgress());
    const Job* job = gameplay->GetCurrentJob();
    SetAvatarSprite(job != nullptr ? EmojiSprites::Get(job->Icon) : nullptr);
}

void MainOverlayTopBar::SetHealth(int value) {
    (*healthBarController)->SetValue(value);
}
void MainOverlayTopBar::SetEnergy(int value) {
    (*energyBarController)->SetValue(value);
}
void MainOverlayTopBar::SetHunger(int value) {
    (*hungerBarController)->SetValue(value);
}
void MainOverlayTopBar::SetMaxHealth(int value) {
    (*healthBarController)->SetMaxValue(value);
}
void MainOverlayTopBar::SetMaxEnergy(int value) {
    (*energyBarController)->SetMaxValue(value);
}
void MainOverlayTopBar::SetMaxHunger(int value) {
    (*hungerBarController)->SetMaxValue(value);
}
void MainOverlayTopBar::SetHealthAnimated(int value) {
    (*healthBarController)->SetValueAnimated(value);
}
void MainOverlayTopBar::SetEnergyAnimated(int value) {
    (*energyBarController)->SetValueAnimated(value);
}
void MainOverlayTopBar::SetHungerAnimated(int value) {
    (*hungerBarController)->SetValueAnimated(value);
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
        moneyTextField->SetText(Gameplay::GetMoneyString(money, true, false, false, true));
    }
}

} // namespace Quelt
