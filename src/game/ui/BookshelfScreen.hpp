#pragma once

#include "engine/scene/Ref.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "game/ui/BookItem.hpp"
#include "game/ui/RowPressSubscriptions.hpp"
#include "game/ui/StoredItemsScreen.hpp"
#include "utility/FieldPool.hpp"

#include <vector>

namespace Quelt {

struct Book;
class ShopBooksScreen;

// The owned books, one row per book with its reading progress, stock and a read button, and
// the way to the book shop. A finished book pays its stat rewards here.
class BookshelfScreen : public StoredItemsScreen {
public:
    Engine::Ref<ShopBooksScreen> shopBooksScreen;
    Utility::FieldPool<BookItem> bookItemsPool;
    Engine::Ref<Engine::SceneObject> bookshelfEmptySection;

    std::vector<BookItem*> BookItems() const { return bookItemClickCallbacks->Rows(); }

    void UpdateUI() override;
    void UpdateItemsList();

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnBeforeFirstFrame() override;
    void OpenShop() override;
    Engine::Event<>* StorageChanged() override;

private:
    void Read(const Book& book);
    void OnReadingFinished(const Book& book);

    Engine::RuntimeField<RowPressSubscriptions<BookItem, &BookItem::OnUpgradePressed>> bookItemClickCallbacks;
};

} // namespace Quelt
