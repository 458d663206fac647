#pragma once

#include "engine/json/JsonValue.hpp"
#include "game/money/BigRational.hpp"

namespace Quelt::SaveSystem {

// The money number inside dictionaries: {"UnscaledValue": integer of any size, "Scale": integer}.
class PlainMoneyConverter {
public:
    static Engine::JsonValue Write(const BigRational& value);
    // Keys are matched ignoring letter case; a missing one counts as 0. Null, a non-object or digits
    // that are not an integer are Engine::JsonErrors.
    static BigRational Read(const Engine::JsonValue& token);
};

} // namespace Quelt::SaveSystem
