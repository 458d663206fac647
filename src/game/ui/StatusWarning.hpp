#pragma once

#include "game/ui/PoppingBadge.hpp"

namespace Quelt {

// The low-vital badge on a status bar or on the home button.
class StatusWarning : public PoppingBadge {};

} // namespace Quelt
