#pragma once

#include "engine/json/JsonValue.hpp"
#include "game/money/BigRational.hpp"

#include <optional>

namespace Quelt::SaveSystem {

// The money object of a saved money member: {"unscaledValueStr": the unscaled digits as text,
// "scale": integer}.
class MoneyConverter {
public:
    // No value is written as null.
    static Engine::JsonValue Write(const std::optional<BigRational>& value);
    // Anything but an object holding both keys reads as 0. Digits that are not an integer are an
    // error, so a damaged amount keeps the member's value rather than becoming 0.
    static BigRational Read(const Engine::JsonValue& token);
};

} // namespace Quelt::SaveSystem
