#include "game/ui/ShopBooksScreen.hpp"

#include "game/gameplay/Gameplay.hpp"
#include "game/ui/EmojiSprites.hpp"
#include "game/ui/UIBuilder.hpp"

namespace Quelt {

void ShopBooksScreen::SetGameplay(Gameplay& value, UIBuilder& builder) {
    Engine::Ref<ShopBooksScreen> self(this);
    std::vector<DataChangeTracker::Getter> watched;
    for (const Book& book : value.GameConfiguration().Books()) {
        const Book* item = &book;
        watched.emplace_back([self, item] {
            return DataChangeTracker::Value(self && self->gameplay && self->gameplay->GameState().Money >= item->Price);
        });
    }
    BindGameplay(value, builder, std::move(watched));
    SetUpBuyModes();
}

std::vector<ShopItem*> ShopBooksScreen::SpawnShopItems() {
    if (!gameplay) {
        return {};
    }
    const auto& books = gameplay->GameConfiguration().Books();
    return FillRows(
        books.size(),
        [&books](std::size_t i) {
            const Book& book = books[i];
            return ShopItemContents{EmojiSprites::Get(book.Icon), book.Name, book.GetDescription(), book.Price};
        },
        [this](std::size_t i, ShopItem& row) {
            const auto& current = gameplay->GameConfiguration().Books();
            if (i < current.size()) {
                Buy(current[i], row);
            }
        });
}

void ShopBooksScreen::UpdateUI() {
    if (!gameplay) {
        return;
    }
    const Gameplay& rules = *gameplay;
    const auto& books = rules.GameConfiguration().Books();
    for (std::size_t i = 0; i < books.size(); ++i) {
        ShopItem* row = Row(i);
        if (row == nullptr) {
            continue;
        }
        const Book& book = books[i];
        row->SetStock(rules.GameState().BooksStorage.GetAmount(&book));
        bool cantAffordAny = false;
        bool noSpace = false;
        rules.GetBooksAmountResourceLimited(book, AmountToBuyPerPress(), cantAffordAny, noSpace);
        row->SetDisabled(cantAffordAny);
    }
}

void ShopBooksScreen::Buy(const Book& book, ShopItem& row) {
    bool cantAffordAny = false;
    bool noSpace = false;
    const int amount = gameplay->GetBooksAmountResourceLimited(book, AmountToBuyPerPress(), cantAffordAny, noSpace);
    if (cantAffordAny) {
        ShowWarning(NotEnoughMoneyText);
    } else if (noSpace) {
        ShowWarning(NoSpaceText);
    } else {
        gameplay->BuyBook(book, amount);
        row.ShowBought();
    }
    UpdateUI();
}

} // namespace Quelt
