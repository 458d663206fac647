/*
 * Outcome of a finished round, which decides where the stake goes.
 */
#pragma once

#include <cstdint>

namespace Quelt::Casino {

enum class RoundResultType : std::int32_t { PlayerWin = 0, DealerWin = 1, Draw = 2 };

} // namespace Quelt::Casino
