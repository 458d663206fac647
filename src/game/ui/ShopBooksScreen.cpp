/*
 * Lists the configured books as shop rows and sells them in the chosen amount per press. Rows and
 * books are paired by index. Both UpdateUI and Buy ask the rules how many books the money and
 * space allow, and each purchase attempt ends in a redraw.
 */
#include "game/ui/ShopBooksScreen.hpp"

#include "game/gameplay/Gameplay.hpp"
#include "game/ui/EmojiSprites.hpp"
#include "game/ui/UIBuilder.hpp"

namespace Quelt {

void ShopBooksScreen::SetGameplay(Gameplay& value, UIBuilder& builder) {
    BindGameplay(value, builder, MoneyReachesPrices(value.GameConfiguration().Books()));
    SetUpBuyModes();
}

std::vector<ShopItem*> ShopBooksScreen::SpawnShopItems() {
    return FillRowsOf(
        [](const Gameplay& rules) -> const auto& { return rules.GameConfiguration().Books(); },
        [](const Book& book) {
            return ShopItemContents{EmojiSprites::Get(book.Icon), book.Name, book.GetDescription(), book.Price};
        },
        [this](const Book& book, ShopItem& row) { Buy(book, row); });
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
        // Only lack of money greys the button out. With a full bookshelf it stays pressable, so
        // that a press can explain the refusal.
        row->SetDisabled(cantAffordAny);
    }
}

void ShopBooksScreen::Buy(const Book& book, ShopItem& row) {
    bool cantAffordAny = false;
    bool noSpace = false;
    // Asked again at the press, so the amount follows the current money and space and not the last
    // redraw.
    const int amount = gameplay->GetBooksAmountResourceLimited(book, AmountToBuyPerPress(), cantAffordAny, noSpace);
    // When both limits apply, the money warning is the one shown.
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
