/*
 * Fills one book row and passes its button tap on as an event. The row does not know which book it
 * shows: the owner supplies ready values through SetContents and listens to OnUpgradePressed.
 */
#include "game/ui/BookItem.hpp"

#include "engine/scene/CloneMap.hpp"
#include "engine/scene/SceneObject.hpp"
#include "game/ui/ScreenWiring.hpp"

namespace Quelt {

Engine::InterfaceRect* BookItem::ButtonRect() const {
    return buyButton ? buyButton->GetSceneObject().GetComponent<Engine::InterfaceRect>() : nullptr;
}

void BookItem::OnCreate() {
    OnTapWhileAlive(buyButton, *this, [](BookItem& target) { target.OnUpgradePressed().Raise(); });
}

// A cloned row must work on its own button and labels, not the template's, so a new reference to a
// part of the row belongs in this list too.
void BookItem::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(buyButton);
    map.Remap(icon);
    map.Remap(nameTextField);
    map.Remap(progressTextField);
    map.Remap(descriptionTextField);
    map.Remap(stockTextField);
}

void BookItem::SetContents(Engine::SpritePtr sprite, const std::string& name, const std::string& description,
                           int progress, int maxProgress, int stock) {
    if (icon) {
        // A book without a drawable icon shows none rather than a blank square.
        icon->SetEnabled(sprite != nullptr);
        // The null test has to stay ahead of this move, which may leave sprite empty.
        icon->SetSprite(std::move(sprite));
    }
    if (nameTextField) {
        nameTextField->SetText(name);
    }
    if (descriptionTextField) {
        descriptionTextField->SetText(description);
    }
    if (progressTextField) {
        // A progress of 2 out of 5 reads "Progress 2/5".
        progressTextField->SetText("Progress " + std::to_string(progress) + "/" + std::to_string(maxProgress));
    }
    if (stockTextField) {
        stockTextField->SetText("Stock: " + std::to_string(stock));
    }
}

} // namespace Quelt
