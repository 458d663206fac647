#pragma once

#include "engine/json/JsonValue.hpp"
#include "game/data/CharacterStat.hpp"
#include "game/tasks/CountingTaskImpl.hpp"

namespace Quelt {

class Gameplay;

// Gain a number of levels of one character stat, counted from the task's start.
class GetXStatTaskImpl : public CountingTaskImpl<const CharacterStat*, int> {
public:
    static constexpr const char* TypeWord = "get_x_stat";

    GetXStatTaskImpl(Gameplay& gameplay, const CharacterStat& characterStat, int requiredGain, int currentGain = 0);

    std::string Type() const override { return TypeWord; }
    const CharacterStat& GetCharacterStat() const { return characterStat; }

    // {"Type", "stat_id", "required_gain", "current_gain"}, the numbers as JSON integers.
    static Engine::JsonValue Serialize(const GetXStatTaskImpl& task);
    // The stat is the first of the rules object's five with that ID.
    static std::unique_ptr<GetXStatTaskImpl> Deserialize(const Engine::JsonValue& record, Gameplay& gameplay);

protected:
    int AmountOf(const CharacterStat* stat, int amount) const override { return stat == &characterStat ? amount : 0; }

private:
    const CharacterStat& characterStat;
};

} // namespace Quelt
