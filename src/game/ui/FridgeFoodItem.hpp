/*
 * Declares a fridge row that shows a food and reports presses with the amount to eat. Its owner
 * supplies the food, stock and amount through setters, in whatever order, and subscribes to the
 * event.
 */
#pragma once

#include "engine/events/Event.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/data/Food.hpp"

namespace Quelt {

// One row of the fridge: a stored food, its stock and the eat button.
class FridgeFoodItem : public Engine::Component {
public:
    // The amount one press eats.
    using BuyItemDelegate = Engine::Event<int>;

    // Pressing it eats, despite the name; it raises onEatPressed.
    Engine::Ref<Engine::Button> buyButton;
    Engine::Ref<Engine::InterfaceImage> icon;
    Engine::Ref<Engine::RichTextLabel> nameTextField;
    Engine::Ref<Engine::RichTextLabel> descriptionTextField;
    Engine::Ref<Engine::RichTextLabel> buttonTextField;
    Engine::Ref<Engine::RichTextLabel> stockTextField;

    BuyItemDelegate& OnEatPressed() { return *onEatPressed; }
    // Null when there is no button or its object has no rectangle.
    Engine::InterfaceRect* BuyButtonRect() const;
    const Quelt::Food* Food() const { return food; }
    int Stock() const { return stock; }
    // Can also be UIConfig::MaxAmountMode, which stands for "All" and is not a count to calculate
    // with.
    int AmountToEatPerPress() const { return amountToEatPerPress; }

    void SetFood(const Quelt::Food& value);
    // Changes the shown number alone; the stored food is not touched.
    void SetStock(int value);
    void SetEatAmountPerPress(int value);
    void UpdateUI();

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnCreate() override;

private:
    // Not owned, and null until SetFood, which keeps UpdateUI from drawing.
    const Quelt::Food* food = nullptr;
    int stock = 0;
    int amountToEatPerPress = 1;
    Engine::RuntimeField<BuyItemDelegate> onEatPressed;
};

} // namespace Quelt
