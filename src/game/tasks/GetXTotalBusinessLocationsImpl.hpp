/*
 * Declares the task kind for a total of business locations. The base class receives the goal, and
 * Counts tells it which figures of the progress record to use.
 */
#pragma once

#include "engine/json/JsonValue.hpp"
#include "game/tasks/BusinessTotalTaskImpl.hpp"

#include <memory>

namespace Quelt {

// Own a number of business locations over all businesses together.
class GetXTotalBusinessLocationsImpl : public BusinessTotalTaskImpl {
public:
    // Must match the type word in the task rows, and goes into saved records.
    static constexpr const char* TypeWord = "get_x_total_business_locations";

    GetXTotalBusinessLocationsImpl(Gameplay& gameplay, int totalRequiredLocations)
        : BusinessTotalTaskImpl(gameplay, totalRequiredLocations) {}

    std::string Type() const override { return TypeWord; }

    // {"Type", "total_required_locations"}.
    static Engine::JsonValue Serialize(const GetXTotalBusinessLocationsImpl& task);
    static std::unique_ptr<GetXTotalBusinessLocationsImpl> Deserialize(const Engine::JsonValue& record,
                                                                       Gameplay& gameplay);

protected:
    // Gives a reference into the progress record and not a copy, so later changes show through it.
    const DictionaryStat<const Business*, int>& Counts() const override;
};

} // namespace Quelt
