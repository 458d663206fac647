/*
 * Fills one row of the casino's game list and forwards its button press to the action given by
 * Set.
 */
#include "game/ui/CasinoGameItem.hpp"

#include "engine/scene/CloneMap.hpp"
#include "game/ui/EmojiSprites.hpp"

namespace Quelt {

// After a clone, these references must lead to the copy's own children. A new reference field has
// to be added here too.
void CasinoGameItem::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(titleText);
    map.Remap(playButton);
    map.Remap(buttonText);
    map.Remap(icon);
    map.Remap(buttonImage);
}

void CasinoGameItem::OnCreate() {
    if (playButton) {
        // The listener is added once and reads onPlay at press time, so Set can swap the action
        // freely.
        Engine::Ref<CasinoGameItem> self(this);
        // A game still to come stays clickable and does nothing.
        playButton->AddListener([self] {
            if (self && *self->onPlay) {
                (*self->onPlay)();
            }
        });
    }
}

void CasinoGameItem::Set(const std::string& gameName, std::function<void()> onPlayAction, bool soon) {
    comingSoon = soon;
    *onPlay = std::move(onPlayAction);
    if (titleText) {
        titleText->SetText(gameName);
    }
    if (buttonText) {
        buttonText->SetText(soon ? ComingSoonText : PlayText);
    }
    if (buttonImage) {
        buttonImage->SetColor(soon ? comingSoonButtonColor : playButtonColor);
    }
}

void CasinoGameItem::SetIcon(const std::string& emoji) {
    if (icon) {
        icon->SetSprite(EmojiSprites::Get(emoji));
    }
}

} // namespace Quelt
