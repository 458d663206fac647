#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "game/ui/ActionPerformUI.hpp"
#include "game/ui/BookItem.hpp"
#include "game/ui/ScreenSwitching.hpp"
#include "game/ui/ScreensButtonsSwitcher.hpp"
#include "game/ui/StatusWarnings.hpp"
#include "utility/FieldPool.hpp"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quelt {

struct Book;
class Gameplay;
class ShopBooksScreen;

// The owned books, one row per book with its reading progress, stock and a read button, and
// the way to the book shop. A finished book pays its stat rewards here.
class BookshelfScreen : public Engine::Component {
public:
    Engine::Ref<ScreenSwitching> screenSwitching;
    Engine::Ref<ScreensButtonsSwitcher> mainScreensButtonsSwitcher;
    Engine::Ref<ActionPerformUI> actionPerformUI;
    Engine::Ref<StatusWarnings> statusWarnings;
    Engine::Ref<ShopBooksScreen> shopBooksScreen;
    Utility::FieldPool<BookItem> bookItemsPool;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::SceneObject> bookshelfEmptySection;
    Engine::Ref<Engine::Button> goToShopButton;

    std::vector<BookItem*> BookItems() const;
    std::optional<bool> IsOpened() const { return *opened; }

    void SetGameplay(Gameplay& value);
    void SetOnBack(std::function<void()> action);
    void Open();
    void Close();
    void UpdateUI();
    void UpdateItemsList();

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnBeforeFirstFrame() override;

private:
    void OpenAction();
    void Read(const Book& book);
    void OnReadingFinished(const Book& book);
    void SubscribeToStorage();
    void UnsubscribeFromStorage();

    Engine::RuntimeField<std::optional<bool>> opened;
    Engine::Ref<Gameplay> gameplay;
    Engine::RuntimeField<std::vector<std::pair<Engine::Ref<BookItem>, Engine::SubscriptionId>>> bookItemClickCallbacks;
    Engine::RuntimeField<std::function<void()>> onBack;
    Engine::RuntimeField<Engine::SubscriptionId> storageSubscription;
};

} // namespace Quelt
