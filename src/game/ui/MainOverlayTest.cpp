/*
 * Feeds the top bar with numbers computed from the game clock alone. The maxima are set once
 * before the first frame, then every frame passes the clock to Drive, which keeps no state: the
 * same t gives the same picture.
 */
#include "game/ui/MainOverlayTest.hpp"

#include "engine/time/Time.hpp"
#include "game/gameplay/SafeArithmetic.hpp"
#include "game/money/BigRational.hpp"

#include <cmath>

namespace Quelt {

namespace {

// The remainder of t / period, rounded to the nearest integer with halves to the even neighbour.
int RoundedRemainder(double t, double period) {
    // Rounding comes after the remainder, so the period itself can appear: with period 10, 9.6
    // gives 10 and 12.5 gives 2.
    return SafeArithmetic::TruncateToInt(std::nearbyint(std::fmod(t, period)));
}

} // namespace

void MainOverlayTest::OnBeforeFirstFrame() {
    if (!topBar) {
        return;
    }
    topBar->SetMaxHealth(BarsMaxValue);
    topBar->SetMaxEnergy(BarsMaxValue);
    topBar->SetMaxHunger(BarsMaxValue);
}

void MainOverlayTest::OnFrame() {
    Drive(Engine::Time::GameTimeAsDouble());
}

void MainOverlayTest::Drive(double t) {
    // An infinite clock would turn the remainders into NaN.
    if (!topBar || !std::isfinite(t)) {
        return;
    }
    topBar->SetHealth(RoundedRemainder(t, 10.0));
    topBar->SetEnergy(RoundedRemainder(2.0 * t, 10.0));
    topBar->SetHunger(RoundedRemainder(3.0 * t, 10.0));
    // One level takes two seconds: at t = 5 this is 2.5, shown as level 2 with the ring half full.
    const double levels = t * 0.5;
    topBar->SetLevel(SafeArithmetic::TruncateToInt(std::floor(levels)));
    topBar->SetLevelProgress(static_cast<float>(std::fmod(levels, 1.0)));
    topBar->SetMoney(BigRational(t * 10.0));
}

} // namespace Quelt
