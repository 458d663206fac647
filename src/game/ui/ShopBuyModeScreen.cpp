/*
 * Keeps the amount that one press buys and lets the mode button step through the allowed amounts.
 * SetUpBuyModes picks the first mode and attaches the handler, which then goes through
 * SetBuyAmount so that the stored amount and the button's caption change together.
 */
#include "game/ui/ShopBuyModeScreen.hpp"

#include "engine/log/Log.hpp"
#include "engine/scene/CloneMap.hpp"
#include "engine/scene/SceneObject.hpp"
#include "game/config/UIConfig.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "utility/general/CollectionsUtility.hpp"

namespace Quelt {

std::vector<int> ShopBuyModeScreen::GetBuyModes() const {
    // The leading 1 keeps the list from ever being empty, so SetUpBuyModes can take its front even
    // when no gameplay is set.
    std::vector<int> modes{1};
    if (!gameplay) {
        return modes;
    }
    const UIConfig& config = gameplay->GameConfiguration().UIConfig();
    for (int mode : config.BuyAmountModes) {
        // A mode of nothing would buy nothing and still count as a purchase.
        if (mode > 0) {
            modes.push_back(mode);
        }
    }
    if (config.BuyAmountModeMax) {
        // MaxAmountMode has to be at least 1, or SetBuyAmount would replace it with 1.
        modes.push_back(UIConfig::MaxAmountMode);
    }
    return modes;
}

void ShopBuyModeScreen::SetBuyAmount(int amount) {
    if (amount < 1) {
        Engine::Log::Error("A shop cannot buy " + std::to_string(amount) + " items per press; buying 1",
                           GetSceneObject().GetName());
        amount = 1;
    }
    amountToBuyPerPress = amount;
    if (changeBuyModeButtonTextField) {
        changeBuyModeButtonTextField->SetText(GetBuyAmountString(amount));
    }
}

std::string ShopBuyModeScreen::GetBuyAmountString(int amount) {
    return amount == UIConfig::MaxAmountMode ? "All" : "x" + std::to_string(amount);
}

void ShopBuyModeScreen::SetUpBuyModes() {
    SetBuyAmount(GetBuyModes().front());
    if (!changeBuyModeButton) {
        return;
    }
    // Given once per game start: a second start replaces the handler instead of stacking it.
    changeBuyModeButton->RemoveListener(*modeButtonListener);
    Engine::Ref<ShopBuyModeScreen> self(this);
    *modeButtonListener = changeBuyModeButton->AddListener([self] {
        if (self) {
            // The modes are read again at each press. With modes 1, 5 and 10, a press at 10 goes
            // back to 1.
            self->SetBuyAmount(
                ::Utility::CollectionsUtility::GetNextItemLooped(self->GetBuyModes(), self->amountToBuyPerPress));
        }
    });
}

void ShopBuyModeScreen::RemapReferences(const Engine::CloneMap& map) {
    ShopItemsScreen::RemapReferences(map);
    map.Remap(changeBuyModeButton);
    map.Remap(changeBuyModeButtonTextField);
}

} // namespace Quelt
