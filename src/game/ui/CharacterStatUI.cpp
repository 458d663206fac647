#include "game/ui/CharacterStatUI.hpp"

#include "game/ui/EmojiSprites.hpp"

namespace Quelt {

void CharacterStatUI::Bind(const Quelt::CharacterStat& stat) {
    characterStat = &stat;
    if (nameTextField) {
        nameTextField->SetText(stat.Name);
    }
    // A stat without a drawable icon keeps the scene's own picture.
    if (auto sprite = EmojiSprites::Get(stat.Icon); sprite && icon) {
        icon->SetSprite(sprite);
    }
}

void CharacterStatUI::SetValue(int value) {
    if (valueTextField) {
        valueTextField->SetText(std::to_string(value));
    }
}

} // namespace Quelt
