/*
 * Lists the stored books and runs their reading. UpdateItemsList matches pooled rows with stored
 * books and ties each row's tap to Read, which checks with the gameplay rules and launches the
 * timed action. When the action ends, OnReadingFinished records the reading, refreshes the rows
 * and, for a finished book, pays the stat rewards.
 */
#include "game/ui/BookshelfScreen.hpp"

#include "engine/haptics/Haptics.hpp"
#include "engine/scene/CloneMap.hpp"
#include "game/config/UIConfig.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/ui/EmojiSprites.hpp"
#include "game/ui/ShopBooksScreen.hpp"

namespace Quelt {

void BookshelfScreen::RemapReferences(const Engine::CloneMap& map) {
    StoredItemsScreen::RemapReferences(map);
    map.Remap(shopBooksScreen);
    bookItemsPool.RemapReferences(map);
    map.Remap(bookshelfEmptySection);
}

void BookshelfScreen::OnBeforeFirstFrame() {
    StoredItemsScreen::OnBeforeFirstFrame();
    bookItemsPool.Init();
}

void BookshelfScreen::OpenShop() {
    if (shopBooksScreen) {
        shopBooksScreen->Open();
    }
}

Engine::Event<>* BookshelfScreen::StorageChanged() {
    // Null until there is a gameplay; otherwise the address of an event inside the game state,
    // which the caller does not own.
    return gameplay ? &gameplay->GameState().BooksStorage.OnChanged : nullptr;
}

void BookshelfScreen::UpdateItemsList() {
    if (!gameplay) {
        return;
    }
    // Rows are reused, so handlers from the previous list go first. Otherwise one tap could also
    // start reading the book the row showed before.
    bookItemClickCallbacks->Clear();
    GameState& state = gameplay->GameState();
    const auto stored = StoredEntries(state.BooksStorage);
    bookItemsPool.PrepareInstances(static_cast<int>(stored.size()));
    const auto& rows = bookItemsPool.Instances();
    Engine::Ref<BookshelfScreen> self(this);
    // Bounded by both lists, in case the pool gives fewer rows than there are books.
    for (std::size_t i = 0; i < stored.size() && i < rows.size(); ++i) {
        BookItem* row = rows[i].Get();
        if (row == nullptr) {
            continue;
        }
        const Book* book = stored[i].first;
        row->SetContents(EmojiSprites::Get(book->Icon), book->Name, book->GetDescription(), state.GetBookProgress(book),
                         book->RequiredReadings, stored[i].second);
        // The handler holds the book and not the row index, because the next refresh may give this
        // row another book.
        bookItemClickCallbacks->Add(*row, [self, book] {
            if (self) {
                self->Read(*book);
            }
        });
    }
}

void BookshelfScreen::UpdateUI() {
    UpdateItemsList();
    if (!gameplay || !bookshelfEmptySection) {
        return;
    }
    // Goes by the total amount in storage, not by the number of rows.
    bookshelfEmptySection->SetActive(TotalAmount(gameplay->GameState().BooksStorage) <= 0);
}

void BookshelfScreen::Read(const Book& book) {
    if (!gameplay || !actionPerformUI) {
        return;
    }
    bool tooTired = false;
    if (!gameplay->CanReadBook(book, tooTired)) {
        if (statusWarnings) {
            statusWarnings->ShowNoEnergyWarning();
        }
        Engine::Haptics::PlayPreset(Engine::HapticPreset::Warning);
        return;
    }
    Engine::Haptics::PlayPreset(UIConfig::ActionStartHapticPreset);
    Engine::Ref<BookshelfScreen> self(this);
    // The callback runs after this method has returned, so the book is held by address and must
    // outlive the action.
    const Book* read = &book;
    actionPerformUI->LaunchWithIndicator(gameplay->GameConfiguration().GeneralConfig().DefaultActionDuration,
                                         std::nullopt, [self, read] {
                                             if (self) {
                                                 self->OnReadingFinished(*read);
                                             }
                                         });
}

void BookshelfScreen::OnReadingFinished(const Book& book) {
    if (!gameplay) {
        return;
    }
    // Energy and stock were checked at the start, but the stock is looked up again here since time
    // has passed.
    Engine::Haptics::PlayPreset(UIConfig::ActionFinishHapticPreset);
    // The stock may have gone while the reading ran (a debug edit, say): nothing left to read.
    if (gameplay->GameState().BooksStorage.GetAmount(&book) <= 0) {
        UpdateItemsList();
        return;
    }
    bool finished = false;
    gameplay->ReadBook(book, finished);
    // Comes before the early return, so an unfinished book shows its new progress too.
    UpdateItemsList();
    if (!finished) {
        return;
    }
    std::string lines;
    for (const auto& [stat, amount] : gameplay->GetBookStats(book)) {
        if (stat == nullptr) {
            continue;
        }
        // The message and the payment share one loop, so the text names just the stats that were
        // raised. An amount of 3 gives a line starting "You've gained 3".
        lines += "You've gained " + std::to_string(amount) + " " + stat->Name +
                 " <sprite name=" + stat->TextSpriteSheetGlyphName + ">\n";
        gameplay->IncreaseStat(stat, amount);
    }
    // The rewards are already paid here; without a warnings component only the message is lost.
    if (statusWarnings) {
        statusWarnings->ShowTextInformation(lines);
    }
}

} // namespace Quelt
