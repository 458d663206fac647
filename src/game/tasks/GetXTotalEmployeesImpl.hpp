/*
 * Declares the task kind for a total of employees, which adds to the shared total task its type
 * word, its saved form and the counts to use.
 */
#pragma once

#include "engine/json/JsonValue.hpp"
#include "game/tasks/BusinessTotalTaskImpl.hpp"

#include <memory>

namespace Quelt {

// Own a number of employees over all businesses together.
class GetXTotalEmployeesImpl : public BusinessTotalTaskImpl {
public:
    // Changing this word would break the task rows and saves that contain it.
    static constexpr const char* TypeWord = "get_x_total_employees";

    GetXTotalEmployeesImpl(Gameplay& gameplay, int totalRequiredEmployees)
        : BusinessTotalTaskImpl(gameplay, totalRequiredEmployees) {}

    std::string Type() const override { return TypeWord; }

    // {"Type", "total_required_employees"}.
    static Engine::JsonValue Serialize(const GetXTotalEmployeesImpl& task);
    static std::unique_ptr<GetXTotalEmployeesImpl> Deserialize(const Engine::JsonValue& record, Gameplay& gameplay);

protected:
    const DictionaryStat<const Business*, int>& Counts() const override;
};

} // namespace Quelt
