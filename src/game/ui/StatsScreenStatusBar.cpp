#include "game/ui/StatsScreenStatusBar.hpp"

#include <string>

namespace Quelt {

void StatsScreenStatusBar::SetMaxValue(int value) {
    maxValue = value;
    UpdateUI();
}

void StatsScreenStatusBar::SetValue(int value) {
    currentValue = value;
    UpdateUI();
}

void StatsScreenStatusBar::UpdateUI() {
    if (statusBar) {
        // A maximum of 0 (a table row that gives none) would make 0/0: the bar shows empty.
        const float progress = maxValue > 0 ? static_cast<float>(currentValue) / static_cast<float>(maxValue) : 0.0f;
        statusBar->SetProgress(progress);
    }
    if (valueTextField) {
        valueTextField->SetText(std::to_string(currentValue) + "/" + std::to_string(maxValue));
    }
}

} // namespace Quelt
