#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/data/CharacterStat.hpp"

#include <string>

namespace Quelt {

// One character stat on the statistics screen: its icon, name and value.
class CharacterStatUI : public Engine::Component {
public:
    // The stat shown. The stat assets come with the game's configuration, after the scene is
    // made, so the scene names the stat by statId and the screen binds the asset at hand-over.
    const Quelt::CharacterStat* characterStat = nullptr;
    std::string statId;
    Engine::Ref<Engine::InterfaceImage> icon;
    Engine::Ref<Engine::RichTextLabel> nameTextField;
    Engine::Ref<Engine::RichTextLabel> valueTextField;

    const Quelt::CharacterStat* CharacterStat() const { return characterStat; }

    // Takes the stat and shows its name and icon.
    void Bind(const Quelt::CharacterStat& stat);
    void SetValue(int value);
};

} // namespace Quelt
