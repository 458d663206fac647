#pragma once

#include "engine/numeric/NumericErrors.hpp"

namespace Quelt {

// The error kinds of money arithmetic and parsing; the number types of the
// platform layer raise the same ones.
using Engine::ArgumentNullError;
using Engine::DivideByZeroError;
using Engine::FormatError;
using Engine::OverflowError;

} // namespace Quelt
