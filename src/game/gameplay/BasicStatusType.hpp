#pragma once

namespace Quelt {

// The three vitals, each driven by one trained stat.
enum class BasicStatusType { Health = 0, Energy = 1, Hunger = 2 };

} // namespace Quelt
