#pragma once

#include "game/ui/PoppingBadge.hpp"

namespace Quelt {

// The dot on a button or tab that marks something new to look at.
class CheckOutIcon : public PoppingBadge {};

} // namespace Quelt
