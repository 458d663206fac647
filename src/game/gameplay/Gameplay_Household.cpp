// The home: food and fridge, bed and sleep, books and bookshelf, transport.

#include "engine/log/Log.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/gameplay/LastLevelRow.hpp"
#include "game/gameplay/SafeArithmetic.hpp"

#include <algorithm>
#include <cmath>

namespace Quelt {
namespace {

using SafeArithmetic::ClampToInt;
using SafeArithmetic::SaturatingAdd;

// Share of hunger at or below which a player short of money gets the basic food free.
constexpr float FallbackFoodHungerFraction = 0.2f;

// Summed in 64 bits, since many int counts together could pass the int range. With room for 10 and
// stored counts of 4 and 3 the result is 3. An overfull storage gives a negative result, which
// GetAmountResourceLimited treats as no space.
template <typename Item> int FreeSpace(int maxSpace, const StorageValue<Item>& storage) {
    std::int64_t stored = 0;
    for (const auto& [item, count] : storage.Storage()) {
        stored += count;
    }
    return ClampToInt(maxSpace - stored);
}

// Portions of a food that a need of `missing` points asks for, rounded up; none when the food
// restores nothing of it.
int PortionsFor(int missing, int restoredPerPortion) {
    // Keeps the division below from dividing by zero.
    if (restoredPerPortion == 0) {
        return 0;
    }
    // Adding the divisor less 1 rounds up: 25 missing points at 10 per portion give (25 + 9) / 10
    // = 3 portions, while 0 missing give 0. The sum is made in 64 bits so that it cannot overflow.
    return ClampToInt((std::int64_t{missing} + restoredPerPortion - 1) / restoredPerPortion);
}

} // namespace

// Common limit for food, books and transport: the smallest of the amount asked for, the affordable
// count and the free space. With 50 money, a price of 20, room for 3 and 5 asked for, floor(2.5)
// allows 2. The two flags describe money and space alone, not the amount, so both can be set at
// once and asking for 0 sets neither by itself.
int Gameplay::GetAmountResourceLimited(int amount, const BigRational& itemPrice, int freeSpace, bool& cantAffordAny,
                                       bool& noSpace) const {
    // A free item skips the division by its price and keeps this limit, so only the amount and the
    // space count.
    int affordable = INT_MAX;
    if (itemPrice != BigRational(0)) {
        // Through a 32-bit float as the shops always counted; a fortune beyond the float or the
        // int range buys as many as an int can hold.
        const float quotient = static_cast<float>(gameState->Money / itemPrice);
        affordable = SafeArithmetic::TruncateToInt(std::floor(static_cast<double>(quotient)));
    }
    cantAffordAny = affordable <= 0;
    noSpace = freeSpace <= 0;
    // Never below 0: a negative count would take items out and pay the player for them.
    return std::max(0, std::min({amount, affordable, freeSpace}));
}

int Gameplay::GetFridgeMaxSpace() const {
    return gameConfiguration->GetFridgeLevelData(gameState->FridgeLevel.Value()).FreeSpace;
}

int Gameplay::GetFridgeFreeSpace() const {
    return FreeSpace(GetFridgeMaxSpace(), gameState->FoodStorage);
}

// Prices the step after the level passed in, not after the saved one, so a caller can ask about
// another level.
BigRational Gameplay::GetFridgeUpgradePrice(int currentLevel) const {
    return gameConfiguration->GetFridgeLevelData(SaturatingAdd(currentLevel, 1)).Price;
}

bool Gameplay::IsFoodFallbackFood(const Food& food) const {
    // The basic food is the first configured one, recognised by address, so a copy of it would not
    // match. The empty check comes first because front() of an empty list is undefined.
    return !gameConfiguration->Foods().empty() && &gameConfiguration->Foods().front() == &food;
}

// Tells only whether the player is hungry and poor enough; which food qualifies is for
// IsFoodFallbackFood. A player who can pay the price pays it, however hungry.
bool Gameplay::UseFoodFallbackPrice(const Food& food) const {
    const float fraction = HungerFraction();
    // The approximate comparison still counts a fraction that float rounding leaves a hair above
    // the limit.
    const bool starving =
        fraction <= FallbackFoodHungerFraction || SafeArithmetic::Approximately(fraction, FallbackFoodHungerFraction);
    return starving && gameState->Money < food.Price;
}

int Gameplay::GetFoodAmountResourceLimited(const Food& food, int amount, bool& cantAffordAny, bool& noSpaceInFridge,
                                           BigRational& totalCost) const {
    // A starving player without money gets the basic food free.
    const BigRational price = IsFoodFallbackFood(food) && UseFoodFallbackPrice(food) ? BigRational(0) : food.Price;
    const int count = GetAmountResourceLimited(amount, price, GetFridgeFreeSpace(), cantAffordAny, noSpaceInFridge);
    // Uses the price actually applied, so the free basic food totals 0 for any count.
    totalCost = price * count;
    return count;
}

int Gameplay::AddFood(const Food& food, int amount) {
    bool cantAffordAny = false;
    bool noSpaceInFridge = false;
    return AddFood(food, amount, cantAffordAny, noSpaceInFridge);
}

int Gameplay::AddFood(const Food& food, int amount, bool& cantAffordAny, bool& noSpaceInFridge) {
    BigRational totalCost;
    const int count = GetFoodAmountResourceLimited(food, amount, cantAffordAny, noSpaceInFridge, totalCost);
    gameState->FoodStorage.Add(&food, count);
    return amount;
}

// Takes the larger of the two needs, so one bar may fill before the other. Missing 30 hunger at 20
// per portion asks for 2, missing 50 health at 10 asks for 5; with 4 stored the answer is 4.
int Gameplay::GetFoodEatableAmount(const Food& food, int& missingHunger, bool& full, bool& emptyStorage) const {
    const Quelt::GameState& state = *gameState;
    full = false;
    emptyStorage = false;
    missingHunger = SafeArithmetic::SaturatingSubtract(state.Hunger.MaxValue, state.Hunger.CurrentValue);
    const int missingHealth = SafeArithmetic::SaturatingSubtract(state.Health.MaxValue, state.Health.CurrentValue);
    const int byHunger = PortionsFor(missingHunger, food.RestoredHunger);
    const int byHealth = PortionsFor(missingHealth, food.RestoredHealth);
    // Tested before the storage, so a player who needs nothing is reported as full even when none
    // of the food is left. A food that restores neither value also ends here.
    if (byHunger == 0 && byHealth == 0) {
        full = true;
        return 0;
    }
    const int stored = state.FoodStorage.GetAmount(&food);
    if (stored <= 0) {
        emptyStorage = true;
        return 0;
    }
    return std::min(std::max(byHunger, byHealth), stored);
}

void Gameplay::EatFood(const Food& food, int amount) {
    int missingHunger = 0;
    bool full = false;
    bool emptyStorage = false;
    const int eatable = GetFoodEatableAmount(food, missingHunger, full, emptyStorage);
    // Never negative: eating a negative amount would put food back.
    const int count = std::max(0, std::min(amount, eatable));
    const Quelt::GameState& state = *gameState;
    const int missingHealth = SafeArithmetic::SaturatingSubtract(state.Health.MaxValue, state.Health.CurrentValue);
    gameState->FoodStorage.Remove(&food, count);
    // The gain is cut to what was missing before the meal: 3 portions of 20 restore 50 when 50 are
    // missing. The product is made in 64 bits, so a large count cannot overflow it.
    IncreaseHunger(ClampToInt(std::min<std::int64_t>(std::int64_t{count} * food.RestoredHunger, missingHunger)));
    IncreaseHealth(ClampToInt(std::min<std::int64_t>(std::int64_t{count} * food.RestoredHealth, missingHealth)));
    // Raised after storage, hunger and health have changed, so listeners see the new state. It is
    // raised for a count of 0 as well.
    OnFoodEaten.Raise(&food, count);
}

bool Gameplay::IsFridgeMaxLevel() const {
    return IsAtLastLevelRow(
        gameState->FridgeLevel.Value(), [this](int level) -> const auto& {
            // The explicit reference return type matters: without it the lambda would return a
            // copy of the row.
            return gameConfiguration->GetFridgeLevelData(level);
        });
}

bool Gameplay::IsBedMaxLevel() const {
    return IsAtLastLevelRow(
        gameState->BedLevel, [this](int level) -> const auto& { return gameConfiguration->GetBedLevelData(level); });
}

bool Gameplay::IsBookshelfMaxLevel() const {
    return IsAtLastLevelRow(
        gameState->BookshelfLevel.Value(), [this](int level) -> const auto& {
            return gameConfiguration->GetBookshelfLevelData(level);
        });
}

void Gameplay::UpgradeFridge() {
    if (IsFridgeMaxLevel()) {
        Engine::Log::Warning("The fridge is at its last level; it is not upgraded");
        return;
    }
    gameState->FridgeLevel.SetValue(SaturatingAdd(gameState->FridgeLevel.Value(), 1));
    OnFridgeUpgrade.Raise();
}

void Gameplay::UpgradeBed() {
    if (IsBedMaxLevel()) {
        Engine::Log::Warning("The bed is at its last level; it is not upgraded");
        return;
    }
    gameState->SetBedLevel(SaturatingAdd(gameState->BedLevel, 1));
    OnBedUpgrade.Raise();
}

void Gameplay::Sleep() {
    const BedLevelData& bedLevel = gameConfiguration->GetBedLevelData(gameState->BedLevel);
    // Read before DecreaseHunger changes it; the shortfall below needs the hunger the player went
    // to bed with.
    const int hungerBefore = gameState->Hunger.CurrentValue;
    IncreaseEnergy(bedLevel.RestoredEnergy);
    DecreaseHunger(bedLevel.HungerCost);
    // Hunger that the player does not have is paid in health: a cost of 30 with 20 hunger left
    // takes 10 health.
    const std::int64_t shortfall = std::int64_t{bedLevel.HungerCost} - hungerBefore;
    if (shortfall > 0) {
        DecreaseHealth(ClampToInt(shortfall));
    }
}

int Gameplay::GetBookshelfMaxSpace() const {
    const int level = gameState->BookshelfLevel.Value();
    // At level 0 there is no shelf yet: the space is 0 without consulting the level table, and so
    // no book fits.
    return level <= 0 ? 0 : gameConfiguration->GetBookshelfLevelData(level).FreeSpace;
}

int Gameplay::GetBookshelfFreeSpace() const {
    return FreeSpace(GetBookshelfMaxSpace(), gameState->BooksStorage);
}

// The argument is ignored; the price follows the saved bookshelf level, unlike that of the fridge.
BigRational Gameplay::GetBookshelfUpgradePrice(int /*currentLevel*/) const {
    return gameConfiguration->GetBookshelfLevelData(SaturatingAdd(gameState->BookshelfLevel.Value(), 1)).Price;
}

void Gameplay::UpgradeBookshelf() {
    if (IsBookshelfMaxLevel()) {
        Engine::Log::Warning("The bookshelf is at its last level; it is not upgraded");
        return;
    }
    gameState->BookshelfLevel.SetValue(SaturatingAdd(gameState->BookshelfLevel.Value(), 1));
}

int Gameplay::GetBooksAmountResourceLimited(const Book& book, int amount, bool& cantAffordAny,
                                            bool& noSpaceInBookshelf) const {
    return GetAmountResourceLimited(amount, book.Price, GetBookshelfFreeSpace(), cantAffordAny, noSpaceInBookshelf);
}

int Gameplay::AddBook(const Book& book, int amount) {
    bool cantAffordAny = false;
    bool noSpaceInBookshelf = false;
    return AddBook(book, amount, cantAffordAny, noSpaceInBookshelf);
}

int Gameplay::AddBook(const Book& book, int amount, bool& cantAffordAny, bool& noSpaceInBookshelf) {
    gameState->BooksStorage.Add(&book, GetBooksAmountResourceLimited(book, amount, cantAffordAny, noSpaceInBookshelf));
    return amount;
}

void Gameplay::BuyBook(const Book& book, int amount) {
    // The shop limits the amount first; a negative one would pay the player.
    const int count = std::max(0, amount);
    // Must run before the payment, because AddBook limits the count by the money still held. With
    // 50 money and 2 books at 20, paying first would leave 10 and no book would be added.
    AddBook(book, count);
    RemoveMoney(book.Price * count);
    OnBooksBought.Raise(&book, count);
}

// Energy alone decides. Too little hunger does not prevent reading; ReadBook takes the difference
// from health.
bool Gameplay::CanReadBook(const Book& book, bool& tooTired) const {
    const bool canRead = gameState->Energy.CurrentValue >= book.ReadEnergyCost;
    tooTired = !canRead;
    return canRead;
}

// One call is one reading. Energy is not tested here, so callers ask CanReadBook first.
void Gameplay::ReadBook(const Book& book, bool& finished) {
    finished = false;
    const int progress = SaturatingAdd(gameState->GetBookProgress(&book), 1);
    gameState->SetBookProgress(&book, progress);
    if (progress >= book.RequiredReadings) {
        // Progress is kept per title, not per copy, so it returns to 0 for the next copy. With 3
        // required readings the first two store 1 and 2, and the third resets the progress and
        // uses up one copy.
        gameState->SetBookProgress(&book, 0);
        gameState->BooksStorage.Remove(&book, 1);
        finished = true;
    }
    // Worked out before DecreaseHunger lowers the value it compares with: a cost of 8 at hunger 5
    // takes 3 health.
    const std::int64_t shortfall = std::int64_t{book.ReadHungerCost} - gameState->Hunger.CurrentValue;
    if (shortfall > 0) {
        DecreaseHealth(ClampToInt(shortfall));
    }
    DecreaseHunger(book.ReadHungerCost);
    DecreaseEnergy(book.ReadEnergyCost);
    // Left until the end so that listeners find the copy gone and the costs of the reading already
    // taken.
    if (finished) {
        OnBookCompleted.Raise(&book);
    }
}

// Lists the rewards above 0 in the fixed order of the table; a book that rewards no stat gives an
// empty list.
std::vector<std::pair<const CharacterStat*, int>> Gameplay::GetBookStats(const Book& book) const {
    const std::pair<const CharacterStat*, int> rewards[] = {
        {vitalityStat, book.RewardedVitality},     {staminaStat, book.RewardedStamina},
        {resilienceStat, book.RewardedResilience}, {intelligenceStat, book.RewardedIntelligence},
        {charismaStat, book.RewardedCharisma},
    };
    std::vector<std::pair<const CharacterStat*, int>> stats;
    for (const auto& reward : rewards) {
        if (reward.second > 0) {
            stats.push_back(reward);
        }
    }
    return stats;
}

bool Gameplay::CanGetTransport(const Transport& transport, bool& cantAffordAny, bool& alreadyOwns) const {
    // Ownership is expressed as storage for a single item: an owned transport leaves no space, so
    // the no-space flag of the common limit becomes `alreadyOwns`. An owned transport that is also
    // too expensive sets both flags.
    const int freeSpace = gameState->OwnsTransport(&transport) ? 0 : 1;
    return GetAmountResourceLimited(1, transport.Price, freeSpace, cantAffordAny, alreadyOwns) > 0;
}

// Adds the transport without taking money; BuyTransport charges for it when this returns true.
bool Gameplay::AddTransport(const Transport& transport) {
    bool cantAffordAny = false;
    bool alreadyOwns = false;
    const bool canGet = CanGetTransport(transport, cantAffordAny, alreadyOwns);
    if (canGet) {
        gameState->AddTransport(&transport);
    }
    return canGet;
}

void Gameplay::BuyTransport(const Transport& transport) {
    // Charged only for a transport actually added: buying one already owned (or unaffordable)
    // would otherwise take its price for nothing.
    if (AddTransport(transport)) {
        RemoveMoney(transport.Price);
        OnTransportBought.Raise(&transport);
    }
}

} // namespace Quelt
