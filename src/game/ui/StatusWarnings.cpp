/*
 * Passes each feedback text on to one shared label, so a later text replaces an earlier one;
 * without a label the calls do nothing.
 */
#include "game/ui/StatusWarnings.hpp"

namespace Quelt {

void StatusWarnings::ShowTextWarning(const std::string& text, float duration) {
    if (universalWarning) {
        universalWarning->FlashVisible(text, duration);
    }
}

void StatusWarnings::ShowTextInformation(const std::string& text, float duration) {
    ShowTextWarning(text, duration);
}

void StatusWarnings::ShowNoEnergyWarning() {
    ShowTextWarning("Too tired!", 1.0f);
}

} // namespace Quelt
