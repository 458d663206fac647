/*
 * Separates what a shop row knows from the widgets that show it. The public references point at
 * the widgets, while contents, stock and the disabled flag are private and change through setters
 * that redraw. SetContents has to come before SetPrice, which edits the stored contents.
 */
#pragma once

#include "engine/events/Event.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/ui/ButtonBuyEffect.hpp"
#include "game/ui/BuyParticlesSpawner.hpp"
#include "game/ui/ShopItemContents.hpp"

#include <optional>

namespace Quelt {

class Gameplay;

// One row of the food, book and transport shops: icon, name, description, stock and a buy button
// labelled with the price, greyed out while nothing can be bought.
class ShopItem : public Engine::Component {
public:
    // A scene reference added to this group also needs a line in RemapReferences, or a cloned row
    // would keep pointing at the source's object.
    Engine::Ref<BuyParticlesSpawner> buyParticlesSpawner;
    Engine::Ref<Engine::Button> buyButton;
    Engine::SpritePtr disabledButtonSprite;
    Engine::Ref<Engine::InterfaceImage> icon;
    Engine::Ref<Engine::RichTextLabel> nameTextField;
    Engine::Ref<Engine::RichTextLabel> descriptionTextField;
    Engine::Ref<Engine::RichTextLabel> buttonTextField;
    Engine::Ref<Engine::RichTextLabel> stockTextField;

    Engine::Event<>& OnBuyPressed() { return *onBuyPressed; }
    Engine::InterfaceRect* BuyButtonRect() const;
    const std::optional<ShopItemContents>& Contents() const { return contents; }
    int Stock() const { return stock; }
    bool IsDisabled() const { return disabled; }

    void SetGameplay(Gameplay& value);
    void SetContents(ShopItemContents value);
    void SetStock(int value);
    void SetPrice(const BigRational& price);
    void SetDisabled(bool value);
    void ShowBought();
    void UpdateUI();

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnCreate() override;

private:
    // Empty until SetContents; the row then draws no icon and blank name, description and price.
    std::optional<ShopItemContents> contents;
    int stock = 0;
    bool disabled = false;
    // Gates drawing: UpdateUI returns early while this is unset.
    Engine::Ref<Gameplay> gameplay;
    // Filled in OnCreate, once the spawner and the button are known.
    Engine::RuntimeField<std::optional<ButtonBuyEffect>> buyEffect;
    Engine::RuntimeField<Engine::Event<>> onBuyPressed;
};

} // namespace Quelt
