/*
 * Polls the getters into one array and compares it with a second array of remembered values; both
 * are sized to the getter list.
 */
#include "game/state/DataChangeTracker.hpp"

namespace Quelt {

// Remembered values start empty, so each non-empty getter result is at first reported as a change.
DataChangeTracker::DataChangeTracker(std::vector<Getter> getters)
    : dataGetters(std::move(getters)), currentDataValues(dataGetters.size()), lastDataValues(dataGetters.size()) {}

void DataChangeTracker::GetCurrentValues(std::vector<Value>& values) const {
    for (std::size_t i = 0; i < values.size() && i < dataGetters.size(); ++i) {
        values[i] = dataGetters[i] ? dataGetters[i]() : Value();
    }
}

bool DataChangeTracker::CheckChanged() {
    GetCurrentValues(currentDataValues);
    for (std::size_t i = 0; i < currentDataValues.size(); ++i) {
        if (!(lastDataValues[i] == currentDataValues[i])) {
            lastDataValues[i] = currentDataValues[i];
            return true;
        }
    }
    return false;
}

} // namespace Quelt
