/*
 * Keeps the open popups in order, the latest last, and shows a shared background while a live one
 * remains. Pushing and removing both end in UpdateBackground, which drops destroyed entries before
 * it looks at the list.
 */
#include "game/ui/PopupsStack.hpp"

#include <algorithm>

namespace Quelt {

void PopupsStack::OnBeforeFirstFrame() {
    Prune();
    if (popups->empty() && popupsBackgroundAnimation) {
        popupsBackgroundAnimation->HideInstant();
    }
}

void PopupsStack::Prune() {
    // A destroyed popup reads as none and can no longer be closed: it must not keep the background up.
    std::erase_if(*popups, [](const Engine::Ref<Engine::SceneObject>& popup) { return !popup; });
}

void PopupsStack::PushPopup(Engine::SceneObject& popup) {
    // A popup is listed once: pushing A onto A, B gives B, A, which matches its move to last
    // sibling.
    auto found = std::find(popups->begin(), popups->end(), &popup);
    if (found != popups->end()) {
        popups->erase(found);
    }
    popups->emplace_back(popup);
    popup.SetAsLastSibling();
    UpdateBackground();
}

void PopupsStack::RemovePopup(const Engine::SceneObject& popup) {
    auto found = std::find(popups->begin(), popups->end(), &popup);
    if (found != popups->end()) {
        popups->erase(found);
    }
    UpdateBackground();
}

std::vector<Engine::SceneObject*> PopupsStack::Popups() const {
    std::vector<Engine::SceneObject*> open;
    // This method is const, so it skips destroyed popups and leaves their entries for the next
    // prune.
    for (const auto& popup : *popups) {
        if (popup) {
            open.push_back(popup.Get());
        }
    }
    return open;
}

void PopupsStack::UpdateBackground() {
    Prune();
    if (!popupsBackgroundAnimation) {
        return;
    }
    if (!popups->empty()) {
        popupsBackgroundAnimation->Show();
    } else {
        popupsBackgroundAnimation->Hide();
    }
}

} // namespace Quelt
