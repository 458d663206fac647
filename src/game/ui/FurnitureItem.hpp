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
#include "game/money/BigRational.hpp"
#include "game/ui/ButtonBuyEffect.hpp"
#include "game/ui/BuyParticlesSpawner.hpp"

#include <optional>
#include <string>

namespace Quelt {

class Gameplay;

// One row of the furniture shop: a piece with its level and a buy (level 0) or upgrade button.
class FurnitureItem : public Engine::Component {
public:
    Engine::Ref<BuyParticlesSpawner> buyParticlesSpawner;
    Engine::Ref<Engine::Button> buyButton;
    Engine::SpritePtr buttonDisabledSprite;
    Engine::Ref<Engine::InterfaceImage> icon;
    Engine::Ref<Engine::RichTextLabel> nameTextField;
    Engine::Ref<Engine::RichTextLabel> levelTextField;
    Engine::Ref<Engine::RichTextLabel> descriptionTextField;
    Engine::Ref<Engine::RichTextLabel> buttonTextField;

    Engine::Event<>& OnUpgradePressed() { return *onUpgradePressed; }
    Engine::InterfaceRect* BuyButtonRect() const;

    void SetGameplay(Gameplay& value);
    // At the last level the button reads MaxLevelText instead of a price and stays pressable, so
    // that a press can say why nothing is bought.
    void SetContents(const Engine::SpritePtr& sprite, const std::string& name, const std::string& description,
                     int level, const BigRational& price, bool enabled, bool maxLevel = false);

    static constexpr const char* MaxLevelText = "Max level";
    void ShowBought();

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnCreate() override;

private:
    Engine::Ref<Gameplay> gameplay;
    Engine::RuntimeField<std::optional<ButtonBuyEffect>> buyEffect;
    Engine::RuntimeField<Engine::Event<>> onUpgradePressed;
};

} // namespace Quelt
