// Businesses: starting, income, the three purchases and the manage tap.

#include "game/gameplay/Gameplay.hpp"
#include "game/gameplay/SafeArithmetic.hpp"
#include "game/unlocks/LevelUnlockRequirement.hpp"
#include "game/unlocks/MoneyUnlockRequirement.hpp"

namespace Quelt {
namespace {

using SafeArithmetic::SaturatingAdd;

// The key is the address of the business, so callers pass the configured object itself; an equal
// copy would have another address and find other counts.
int Count(const DictionaryStat<const Business*, int>& counts, const Business& business) {
    return counts.GetValue(&business);
}

} // namespace

// Builds a fresh list on each call, and CanStartBusiness passes only when all of its entries are
// met. Level and money come first, then the stat requirements in the order vitality, stamina,
// resilience, intelligence, charisma.
Gameplay::RequirementList Gameplay::GetBusinessUnlockRequirements(const Business& business) {
    RequirementList list;
    // Room for the level, the money and the five stats, so the list need not grow while it is
    // filled.
    list.reserve(7);
    list.push_back(std::make_unique<LevelUnlockRequirement>(business.LevelRequirement()));
    list.push_back(std::make_unique<MoneyUnlockRequirement>(business.StartCost(), *this));
    AddStatRequirements(list, business.RequiredVitality(), business.RequiredStamina(), business.RequiredResilience(),
                        business.RequiredIntelligence(), business.RequiredCharisma());
    return list;
}

// A business already running answers false whatever the player has. CheckNewUnlocks relies on this
// too: a started business no longer counts as available to start.
bool Gameplay::CanStartBusiness(const Business& business) {
    if (gameState->BusinessesStarted.GetValue(&business)) {
        return false;
    }
    return AllMet(GetBusinessUnlockRequirements(business), *this);
}

void Gameplay::StartBusiness(const Business& business) {
    Quelt::GameState& state = *gameState;
    // A second start would take the start cost again and set the locations, employees and level
    // back to 1.
    if (state.BusinessesStarted.GetValue(&business)) {
        return;
    }
    // The screen starts a business only when CanStartBusiness holds.
    RemoveMoney(business.StartCost());
    // EarnBusinessIncome walks this dictionary, so the entry made here is what brings the business
    // into the income of later frames.
    state.BusinessesStarted.SetValue(&business, true);
    // Locations and employees are multiplied in EarningsPerHour, so both begin at 1; a 0 in either
    // would leave the business without income.
    state.BusinessesOwnedLocations.SetValue(&business, 1);
    state.BusinessesOwnedEmployees.SetValue(&business, 1);
    state.BusinessesLevels.SetValue(&business, 1);
}

// Reads the current multiplier for a single query. The frame loop calls EarningsPerHour directly
// instead, with one multiplier made for all businesses of the frame.
BigRational Gameplay::GetBusinessEarningsPerHour(const Business& business) const {
    return EarningsPerHour(business, BigRational(static_cast<double>(GetMultiplier())));
}

// Employees count per location, so a new location multiplies the whole staff. With 3 locations, 4
// employees, 50 per employee and a multiplier of 2, the result is 3 * 4 * 50 * 2 = 1200 per hour.
// The business level plays no part here.
BigRational Gameplay::EarningsPerHour(const Business& business, const BigRational& multiplier) const {
    // 64-bit, so counts from a damaged save cannot overflow the product.
    const long long staff = static_cast<long long>(Count(gameState->BusinessesOwnedLocations, business)) *
                            Count(gameState->BusinessesOwnedEmployees, business);
    return BigRational(staff) * business.EarningsPerEmployee() * multiplier;
}

// Books the same amount twice: once as the player's money, once in the running total of this
// business.
void Gameplay::EarnBusinessMoney(const Business& business, const BigRational& amount) {
    EarnMoney(amount);
    DictionaryStat<const Business*, BigRational>& earned = gameState->BusinessesTotalEarned;
    earned.SetValue(&business, earned.GetValue(&business) + amount);
}

// The price belongs to the row of the count being reached: with 3 employees it is read from row 4.
// The money and point prices must use the same row, or one purchase would mix two steps. The
// saturating add keeps a count at the int limit from wrapping to a negative row.
BigRational Gameplay::GetBusinessHireEmployeeMoneyPrice(const Business& business) const {
    return business.GetEmployeesData(SaturatingAdd(Count(gameState->BusinessesOwnedEmployees, business), 1))
        .MoneyCost();
}

int Gameplay::GetBusinessHireEmployeeBPPrice(const Business& business) const {
    return business.GetEmployeesData(SaturatingAdd(Count(gameState->BusinessesOwnedEmployees, business), 1)).BPCost();
}

BigRational Gameplay::GetBusinessNewLocationMoneyPrice(const Business& business) const {
    return business.GetLocationsData(SaturatingAdd(Count(gameState->BusinessesOwnedLocations, business), 1))
        .MoneyCost();
}

int Gameplay::GetBusinessNewLocationBPPrice(const Business& business) const {
    return business.GetLocationsData(SaturatingAdd(Count(gameState->BusinessesOwnedLocations, business), 1)).BPCost();
}

// Reads the row of the level being bought, unlike the tap methods below, which read the row of the
// level already held.
BigRational Gameplay::GetBusinessUpgradeMoneyPrice(const Business& business) const {
    return business.GetLevelData(SaturatingAdd(Count(gameState->BusinessesLevels, business), 1)).MoneyPrice();
}

int Gameplay::GetBusinessUpgradeBPPrice(const Business& business) const {
    return business.GetLevelData(SaturatingAdd(Count(gameState->BusinessesLevels, business), 1)).BPPrice();
}

namespace {

// One purchase step: affordable when both the money and the business points suffice.
bool CanPay(const GameState& state, const Business& business, const BigRational& moneyPrice, int pointsPrice) {
    // Points are kept per business, so those gained at one cannot pay for another. Holding exactly
    // the price is enough on both sides.
    return state.Money >= moneyPrice && state.BusinessesBusinessPoints.GetValue(&business) >= pointsPrice;
}

} // namespace

bool Gameplay::CanHireEmployee(const Business& business) const {
    return CanPay(*gameState, business, GetBusinessHireEmployeeMoneyPrice(business),
                  GetBusinessHireEmployeeBPPrice(business));
}

bool Gameplay::CanBusinessOpenNewLocation(const Business& business) const {
    return CanPay(*gameState, business, GetBusinessNewLocationMoneyPrice(business),
                  GetBusinessNewLocationBPPrice(business));
}

bool Gameplay::CanUpgradeBusiness(const Business& business) const {
    return CanPay(*gameState, business, GetBusinessUpgradeMoneyPrice(business), GetBusinessUpgradeBPPrice(business));
}

// Shared by hiring, opening a location and upgrading; `counter` is the dictionary that the
// purchase raises by 1. It checks nothing itself, so callers test affordability first. With 3
// employees, 25 points and a price of 20 points, it leaves 4 employees and 5 points.
void Gameplay::BuyBusinessStep(const Business& business, DictionaryStat<const Business*, int>& counter,
                               const BigRational& moneyPrice, int pointsPrice) {
    // Both prices are read before the count moves.
    counter.SetValue(&business, SaturatingAdd(counter.GetValue(&business), 1));
    RemoveMoney(moneyPrice);
    DictionaryStat<const Business*, int>& points = gameState->BusinessesBusinessPoints;
    points.SetValue(&business, SafeArithmetic::SaturatingSubtract(points.GetValue(&business), pointsPrice));
}

// An unaffordable request changes nothing and reports nothing; a caller that needs to know asks
// CanHireEmployee beforehand. The other two purchases behave alike.
void Gameplay::BusinessHireEmployee(const Business& business) {
    if (CanHireEmployee(business)) {
        BuyBusinessStep(business, gameState->BusinessesOwnedEmployees, GetBusinessHireEmployeeMoneyPrice(business),
                        GetBusinessHireEmployeeBPPrice(business));
    }
}

void Gameplay::BusinessOpenNewLocation(const Business& business) {
    if (CanBusinessOpenNewLocation(business)) {
        BuyBusinessStep(business, gameState->BusinessesOwnedLocations, GetBusinessNewLocationMoneyPrice(business),
                        GetBusinessNewLocationBPPrice(business));
    }
}

void Gameplay::UpgradeBusiness(const Business& business) {
    if (CanUpgradeBusiness(business)) {
        BuyBusinessStep(business, gameState->BusinessesLevels, GetBusinessUpgradeMoneyPrice(business),
                        GetBusinessUpgradeBPPrice(business));
    }
}

// Uses the current level without adding 1, so an upgrade changes the tap cost and the tap gain at
// once.
int Gameplay::GetBusinessTapEnergyCost(const Business& business) const {
    return business.GetLevelData(Count(gameState->BusinessesLevels, business)).TapEnergyCost();
}

int Gameplay::GetBuisnessTapBusinessPointsGain(const Business& business) const {
    return business.GetLevelData(Count(gameState->BusinessesLevels, business)).TapBusinessPointsGain();
}

void Gameplay::AddBusinessPoints(const Business& business, int points) {
    DictionaryStat<const Business*, int>& businessPoints = gameState->BusinessesBusinessPoints;
    // Stops at the int limit; a wrapped, negative balance would make CanPay refuse each purchase
    // with a point price above it.
    businessPoints.SetValue(&business, SaturatingAdd(businessPoints.GetValue(&business), points));
}

} // namespace Quelt
