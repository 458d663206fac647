/*
 * Runs the opening, closing and storage subscription that the concrete storage screens share. Open
 * hands OpenAction to the screen switch; OpenAction activates the object, draws the list and
 * subscribes to the storage's change event, and Close undoes the activation and the subscription.
 * The opened flag has three states: it is unset until the first opening or closing, so the
 * first-frame setup closes the screen only if nothing has opened it yet.
 */
#include "game/ui/StoredItemsScreen.hpp"

#include "engine/scene/CloneMap.hpp"
#include "engine/scene/SceneObject.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/ui/DefaultScreenSwitch.hpp"
#include "game/ui/MainScreenRegistration.hpp"

namespace Quelt {

void StoredItemsScreen::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(screenSwitching);
    map.Remap(mainScreensButtonsSwitcher);
    map.Remap(actionPerformUI);
    map.Remap(statusWarnings);
    map.Remap(closeButton);
    map.Remap(goToShopButton);
}

void StoredItemsScreen::SetGameplay(Gameplay& value) {
    gameplay = Engine::Ref<Gameplay>(value);
}

void StoredItemsScreen::SetOnBack(std::function<void()> action) {
    *onBack = std::move(action);
}

void StoredItemsScreen::OnBeforeFirstFrame() {
    if (!opened->has_value()) {
        Close();
    }
    if (screenSwitching) {
        screenSwitching->RegisterDisableImplementation(GetSceneObject(), WhileAlive(*this, &StoredItemsScreen::Close));
    }
    Engine::Ref<StoredItemsScreen> self(this);
    if (closeButton) {
        closeButton->AddListener([self] {
            if (self && *self->onBack) {
                // A copy: the action may replace itself while it runs.
                auto back = *self->onBack;
                back();
            }
        });
    }
    if (goToShopButton) {
        goToShopButton->AddListener(WhileAlive(*this, &StoredItemsScreen::OpenShop));
    }
}

void StoredItemsScreen::Open() {
    // An unset flag counts as not open, so Open also works before the first frame.
    if (opened->value_or(false)) {
        return;
    }
    SwitchWithDefaultBehaviour(screenSwitching.Get(), GetSceneObject(), nullptr,
                               WhileAlive(*this, &StoredItemsScreen::OpenAction));
}

void StoredItemsScreen::OpenAction() {
    *opened = true;
    GetSceneObject().SetActive(true);
    if (mainScreensButtonsSwitcher) {
        mainScreensButtonsSwitcher->SetButtonForScreen(GetSceneObject());
    }
    // Changes made while the screen was closed were not heard, so the list is drawn afresh on each
    // opening.
    UpdateUI();
    SubscribeToStorage();
}

void StoredItemsScreen::Close() {
    // An unset flag passes this test, so the first Close does deactivate the object.
    if (opened->has_value() && !**opened) {
        return;
    }
    *opened = false;
    GetSceneObject().SetActive(false);
    UnsubscribeFromStorage();
}

void StoredItemsScreen::SubscribeToStorage() {
    // Dropping the old subscription first keeps a repeated opening from leaving two handlers
    // behind.
    UnsubscribeFromStorage();
    Engine::Event<>* changed = StorageChanged();
    if (changed == nullptr) {
        return;
    }
    *storageSubscription = changed->Subscribe(WhileAlive(*this, &StoredItemsScreen::UpdateUI));
}

void StoredItemsScreen::UnsubscribeFromStorage() {
    Engine::Event<>* changed = StorageChanged();
    // An id of 0 stands for no subscription.
    if (changed != nullptr && *storageSubscription != 0) {
        changed->Unsubscribe(*storageSubscription);
    }
    *storageSubscription = 0;
}

} // namespace Quelt
