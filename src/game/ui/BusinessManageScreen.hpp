/*
 * Holds the page for a single business, where the player works it and spends on it. UpdateUI runs
 * after each frame through OnAfterFrame, so the display follows the game state without needing
 * change events. The business arrives through Open as a reference and is kept as a bare pointer,
 * while the way out belongs to the caller through the SetOnBack callback. The three purchase
 * buttons share one set of helpers, each with its own PurchaseButton look.
 */
#pragma once

#include "engine/fx/ParticleSystem.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/config/GameConfig.hpp"
#include "game/data/Business.hpp"
#include "game/ui/ActionPerformUI.hpp"
#include "game/ui/HideableTabsSwitcher.hpp"
#include "game/ui/MainScreenRegistration.hpp"
#include "game/ui/ScreenSwitching.hpp"
#include "game/ui/ScreensButtonsSwitcher.hpp"
#include "game/ui/StatusWarnings.hpp"

#include <functional>
#include <optional>

namespace Quelt {

class Gameplay;
class GameState;

// One started business up close: taps earn business points, and money with points buys staff,
// locations and business levels.
class BusinessManageScreen : public Engine::Component {
public:
    Engine::Ref<ScreenSwitching> screenSwitching;
    Engine::Ref<ScreensButtonsSwitcher> mainScreensButtonsSwitcher;
    Engine::Ref<HideableTabsSwitcher> workTabSwitcher;
    Engine::Ref<ActionPerformUI> actionPerformUI;
    Engine::Ref<StatusWarnings> statusWarnings;
    const Quelt::GameConfig* gameConfig = nullptr;
    Engine::Ref<Engine::RichTextLabel> screenTitleTextField;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::InterfaceImage> businessIconImage;
    Engine::Ref<Engine::RichTextLabel> businessNameTextField;
    Engine::Ref<Engine::RichTextLabel> ownedLocationsValueTextField;
    Engine::Ref<Engine::RichTextLabel> employeesValueTextField;
    Engine::Ref<Engine::RichTextLabel> businessPointsValueTextField;
    Engine::Ref<Engine::RichTextLabel> totalEarnedValueTextField;
    Engine::Ref<Engine::RichTextLabel> earningValueTextField;
    Engine::SpritePtr disabledButtonSprite;
    Engine::Ref<Engine::Button> hireEmployeeButton;
    Engine::Ref<Engine::RichTextLabel> hireEmployeeButtonPriceText;
    Engine::Ref<Engine::Button> upgradeBusinessButton;
    Engine::Ref<Engine::RichTextLabel> upgradeBusinessButtonPriceText;
    Engine::Ref<Engine::Button> newLocationButton;
    Engine::Ref<Engine::RichTextLabel> newLocationButtonPriceText;
    Engine::Ref<Engine::RichTextLabel> energyCostTextField;
    Engine::Ref<Engine::RichTextLabel> businessPointsGainTextField;
    Engine::Ref<Engine::Button> tapButton;
    Engine::Ref<Engine::InterfaceImage> progressFill;
    Engine::Ref<Engine::ParticleSystem> workFinishedParticles;

    // The type is written with its namespace because the method of the same name hides it inside
    // the class; Business below needs the same.
    Quelt::GameState* GameState() const;
    // Null until a business has been given, so callers must check it.
    const Quelt::Business* Business() const { return business; }
    // Has three states: empty, false and true. Compare the value itself, since a plain if on the
    // optional also passes for a stored false.
    std::optional<bool> IsOpened() const { return *opened; }

    void SetGameplay(Gameplay& value);
    // Keeps one callback; a second call replaces the first. BusinessScreen uses it to reopen its
    // list as a return.
    void SetOnBack(std::function<void()> callback) { *onBack = std::move(callback); }
    void Open(const Quelt::Business& value);
    void Close();
    void UpdateUI();

protected:
    void OnCreate() override;
    void OnBeforeFirstFrame() override;
    void OnAfterFrame() override { UpdateUI(); }

private:
    // A purchase button's own face, shown while the purchase is possible.
    struct PurchaseButton {
        Engine::Ref<Engine::InterfaceImage> face;
        // Kept per button because disabledButtonSprite is a single sprite for the whole screen and
        // cannot tell which face to bring back.
        Engine::SpritePtr enabledSprite;
    };

    void OpenImpl(const Quelt::Business& value);
    MainScreenSwitchers Switchers() const;
    void OnTap();
    void PerformTap();
    // Takes a pointer to a Gameplay method, so the three purchases can share one wiring. The
    // method must return void and take just the business.
    void WirePurchase(const Engine::Ref<Engine::Button>& button, void (Gameplay::*purchase)(const Quelt::Business&));
    void ShowUnavailable(const Engine::Ref<Engine::Button>& button, PurchaseButton& look,
                         const Engine::Ref<Engine::RichTextLabel>& priceText);
    void ShowSteps(const Quelt::Business& shown);
    void ShowPurchase(const Engine::Ref<Engine::Button>& button, PurchaseButton& look, bool usable,
                      const Engine::Ref<Engine::RichTextLabel>& priceText, const BigRational& money, int points);

    Engine::RuntimeField<std::optional<bool>> opened;
    Engine::Ref<Gameplay> gameplay;
    // Not owned. BusinessScreen passes elements of the configuration's list, so that list must
    // neither move nor shrink while a business is held here.
    const Quelt::Business* business = nullptr;
    Engine::RuntimeField<std::function<void()>> onBack;
    PurchaseButton hireLook;
    PurchaseButton upgradeLook;
    PurchaseButton locationLook;
};

} // namespace Quelt
