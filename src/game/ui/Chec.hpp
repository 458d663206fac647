#pragma once

#include "game/ui/PoppingBadge.hpp"

namespace Quelt {

// A badge with the same pop as the low-vital warning.
class Chec : public PoppingBadge {};

} // namespace Quelt
