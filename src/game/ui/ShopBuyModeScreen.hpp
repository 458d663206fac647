#pragma once

#include "engine/scene/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/ui/ShopItemsScreen.hpp"

#include <string>
#include <vector>

namespace Quelt {

// A shop whose one press buys a chosen amount: 1, the interface's amounts, then as many as
// possible; the mode button steps through them, wrapping.
class ShopBuyModeScreen : public ShopItemsScreen {
public:
    Engine::Ref<Engine::Button> changeBuyModeButton;
    Engine::Ref<Engine::RichTextLabel> changeBuyModeButtonTextField;

    int AmountToBuyPerPress() const { return amountToBuyPerPress; }

    // Modes of less than one item are left out.
    std::vector<int> GetBuyModes() const;
    // An amount below one buys one.
    void SetBuyAmount(int amount);
    // "All" for as many as possible, else "x" and the amount.
    static std::string GetBuyAmountString(int amount);

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    // Starts at the first mode and gives the mode button its handler.
    void SetUpBuyModes();

private:
    int amountToBuyPerPress = 1;
    Engine::RuntimeField<Engine::SubscriptionId> modeButtonListener;
};

} // namespace Quelt
