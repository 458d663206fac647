#include "game/ui/BookshelfScreen.hpp"

#include "engine/haptics/Haptics.hpp"
#include "engine/scene/CloneMap.hpp"
#include "game/config/UIConfig.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/ui/EmojiSprites.hpp"
#include "game/ui/MainScreenRegistration.hpp"
#include "game/ui/ShopBooksScreen.hpp"

namespace Quelt {

std::vector<BookItem*> BookshelfScreen::BookItems() const {
    std::vector<BookItem*> items;
    for (const auto& [item, subscription] : *bookItemClickCallbacks) {
        if (item) {
            items.push_back(item.Get());
        }
    }
    return items;
}

void BookshelfScreen::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(screenSwitching);
    map.Remap(mainScreensButtonsSwitcher);
    map.Remap(actionPerformUI);
    map.Remap(statusWarnings);
    map.Remap(shopBooksScreen);
    bookItemsPool.RemapReferences(map);
    map.Remap(closeButton);
    map.Remap(bookshelfEmptySection);
    map.Remap(goToShopButton);
}

void BookshelfScreen::SetGameplay(Gameplay& value) {
    gameplay = Engine::Ref<Gameplay>(value);
}

void BookshelfScreen::SetOnBack(std::function<void()> action) {
    *onBack = std::move(action);
}

void BookshelfScreen::OnBeforeFirstFrame() {
    if (!opened->has_value()) {
        Close();
    }
    bookItemsPool.Init();
    if (screenSwitching) {
        screenSwitching->RegisterDisableImplementation(GetSceneObject(), WhileAlive(*this, &BookshelfScreen::Close));
    }
    Engine::Ref<BookshelfScreen> self(this);
    if (closeButton) {
        closeButton->AddListener([self] {
            if (self && *self->onBack) {
                auto back = *self->onBack;
                back();
            }
        });
    }
    if (goToShopButton) {
        goToShopButton->AddListener([self] {
            if (self && self->shopBooksScreen) {
                self->shopBooksScreen->Open();
            }
        });
    }
}

void BookshelfScreen::Open() {
    if (opened->value_or(false)) {
        return;
    }
    if (!screenSwitching) {
        OpenAction();
        return;
    }
    screenSwitching->Switch(screenSwitching->CreateDefaultSwitchScreenBehaviour(
                                GetSceneObject(), nullptr, WhileAlive(*this, &BookshelfScreen::OpenAction)),
                            false);
}

void BookshelfScreen::OpenAction() {
    *opened = true;
    GetSceneObject().SetActive(true);
    if (mainScreensButtonsSwitcher) {
        mainScreensButtonsSwitcher->SetButtonForScreen(GetSceneObject());
    }
    UpdateUI();
    SubscribeToStorage();
}

void BookshelfScreen::Close() {
    if (opened->has_value() && !**opened) {
        return;
    }
    *opened = false;
    GetSceneObject().SetActive(false);
    UnsubscribeFromStorage();
}

void BookshelfScreen::SubscribeToStorage() {
    UnsubscribeFromStorage();
    if (!gameplay) {
        return;
    }
    Engine::Ref<BookshelfScreen> self(this);
    *storageSubscription = gameplay->GameState().BooksStorage.OnChanged.Subscribe([self] {
        if (self) {
            self->UpdateUI();
        }
    });
}

void BookshelfScreen::UnsubscribeFromStorage() {
    if (gameplay && *storageSubscription != 0) {
        gameplay->GameState().BooksStorage.OnChanged.Unsubscribe(*storageSubscription);
    }
    *storageSubscription = 0;
}

void BookshelfScreen::UpdateItemsList() {
    if (!gameplay) {
        return;
    }
    for (auto& [item, subscription] : *bookItemClickCallbacks) {
        if (item) {
            item->OnUpgradePressed().Unsubscribe(subscription);
        }
    }
    bookItemClickCallbacks->clear();
    GameState& state = gameplay->GameState();
    std::vector<std::pair<const Book*, int>> stored;
    for (const auto& [book, amount] : state.BooksStorage.Storage()) {
        if (book != nullptr && amount > 0) {
            stored.emplace_back(book, amount);
        }
    }
    bookItemsPool.PrepareInstances(static_cast<int>(stored.size()));
    const auto& rows = bookItemsPool.Instances();
    Engine::Ref<BookshelfScreen> self(this);
    for (std::size_t i = 0; i < stored.size() && i < rows.size(); ++i) {
        BookItem* row = rows[i].Get();
        if (row == nullptr) {
            continue;
        }
        const Book* book = stored[i].first;
        row->SetContents(EmojiSprites::Get(book->Icon), book->Name, book->GetDescription(), state.GetBookProgress(book),
                         book->RequiredReadings, stored[i].second);
        const Engine::SubscriptionId subscription = row->OnUpgradePressed().Subscribe([self, book] {
            if (self) {
                self->Read(*book);
            }
        });
        bookItemClickCallbacks->emplace_back(Engine::Ref<BookItem>(row), subscription);
    }
}

void BookshelfScreen::UpdateUI() {
    UpdateItemsList();
    if (!gameplay || !bookshelfEmptySection) {
        return;
    }
    long long total = 0;
    for (const auto& [book, amount] : gameplay->GameState().BooksStorage.Storage()) {
        total += amount;
    }
    bookshelfEmptySection->SetActive(total <= 0);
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
    Engine::Haptics::PlayPreset(UIConfig::ActionFinishHapticPreset);
    // The stock may have gone while the reading ran (a debug edit, say): nothing left to read.
    if (gameplay->GameState().BooksStorage.GetAmount(&book) <= 0) {
        UpdateItemsList();
        return;
    }
    bool finished = false;
    gameplay->ReadBook(book, finished);
    UpdateItemsList();
    if (!finished) {
        return;
    }
    std::string lines;
    for (const auto& [stat, amount] : gameplay->GetBookStats(book)) {
        if (stat == nullptr) {
            continue;
        }
        lines += "You've gained " + std::to_string(amount) + " " + stat->Name +
                 " <sprite name=" + stat->TextSpriteSheetGlyphName + ">\n";
        gameplay->IncreaseStat(stat, amount);
    }
    if (statusWarnings) {
        statusWarnings->ShowTextInformation(lines);
    }
}

} // namespace Quelt
