#include "game/ui/ShopBuyModeScreen.hpp"

#include "engine/scene/CloneMap.hpp"
#include "game/config/UIConfig.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "utility/general/CollectionsUtility.hpp"

namespace Quelt {

std::vector<int> ShopBuyModeScreen::GetBuyModes() const {
    std::vector<int> modes{1};
    if (!gameplay) {
        return modes;
    }
    const UIConfig& config = gameplay->GameConfiguration().UIConfig();
    modes.insert(modes.end(), config.BuyAmountModes.begin(), config.BuyAmountModes.end());
    if (config.BuyAmountModeMax) {
        modes.push_back(UIConfig::MaxAmountMode);
    }
    return modes;
}

void ShopBuyModeScreen::SetBuyAmount(int amount) {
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
