/*
 * Reads a doubling count when the component is created, raises it on button taps and writes it
 * back at quit. The count is the only stored state: Show works the amount out from 100 again, so
 * label and count stay in step.
 */
#include "SavingsCounter.hpp"

#include "engine/haptics/Haptics.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/money/BigRational.hpp"
#include "game/money/MoneyString.hpp"

#include <algorithm>

namespace Quelt {

namespace {
// The amount before any doubling.
const BigRational StartingAmount(100);
} // namespace

void SavingsCounter::OnCreate() {
    if (preferences != nullptr) {
        // A stored count out of range (edited by hand, say) is clamped rather than trusted.
        doublings = std::clamp(preferences->GetInt(PrefsKey, 0), 0, MaximumDoublings);
    }
    if (Engine::Button* button = doubleButton.Get()) {
        button->AddListener([this] { Double(); });
    }
    Show();
}

void SavingsCounter::Double() {
    // At 200 a further tap leaves the count alone, though the haptic still plays.
    doublings = std::min(doublings + 1, MaximumDoublings);
    Engine::Haptics::PlayPreset(Engine::HapticPreset::Selection);
    Show();
}

void SavingsCounter::Show() {
    Engine::RichTextLabel* label = amountLabel.Get();
    if (label == nullptr) {
        return;
    }
    // Three doublings give 100 * 2 * 2 * 2 = 800.
    BigRational amount = StartingAmount;
    for (int i = 0; i < doublings; ++i) {
        amount = amount * 2;
    }
    label->SetText("<sprite name=Money> " + GetMoneyString(amount));
}

void SavingsCounter::OnApplicationQuit() {
    if (preferences != nullptr) {
        preferences->SetInt(PrefsKey, doublings);
        preferences->Flush();
    }
}

} // namespace Quelt
