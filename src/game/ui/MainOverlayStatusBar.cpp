/*
 * Keeps a value and its maximum and draws them as a bar, a label and a low warning. Both setters
 * store the numbers first, since the ratio, the label and the badge are all derived from the
 * stored pair.
 */
#include "game/ui/MainOverlayStatusBar.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Quelt {

// The tolerance is relative, so rounding in the division cannot hide the warning at the trigger.
// With a trigger of 0.25 it is about 0.00000025: 0.2500001 still counts as low, 0.251 does not. A
// NaN ratio, as from 0/0, fails both comparisons and is not low.
bool MainOverlayStatusBar::IsLow(float ratio) {
    const float trigger = warningPercentageTrigger() / 100.0f;
    const float tolerance = std::max(0.000001f * std::max(std::fabs(ratio), std::fabs(trigger)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return ratio <= trigger || std::fabs(trigger - ratio) < tolerance;
}

void MainOverlayStatusBar::SetProgress(int newValue, int newMaxValue) {
    value = newValue;
    maxValue = newMaxValue;
    if (statusBar) {
        statusBar->SetProgress(Ratio());
    }
    UpdateLabelAndBadge();
}

// Only the bar is animated; the label and the badge take the new numbers at once.
void MainOverlayStatusBar::SetProgressAnimated(int newValue, int newMaxValue, bool overflowed) {
    value = newValue;
    maxValue = newMaxValue;
    if (statusBar) {
        statusBar->SetProgressAnimated(Ratio(), overflowed);
    }
    UpdateLabelAndBadge();
}

void MainOverlayStatusBar::UpdateLabelAndBadge() {
    if (valueTextField) {
        valueTextField->SetText(std::to_string(value) + "/" + std::to_string(maxValue));
    }
    if (statusWarning) {
        if (IsLow(Ratio())) {
            statusWarning->Show();
        } else {
            statusWarning->Hide();
        }
    }
}

} // namespace Quelt
