#pragma once

#include "game/data/CharacterStat.hpp"

#include <string_view>

namespace Quelt {

class GameConfiguration;
class Gameplay;

// The first of the rules object's five stats with that ID, or null. A stat the scene left unset
// is the configuration's own, as it is once play starts, so the table can be built before that.
const CharacterStat* FindGameplayStat(const Gameplay& gameplay, const GameConfiguration& configuration,
                                      std::string_view id);

} // namespace Quelt
