#pragma once

#include <cstdint>

namespace Engine {

// Which parts a number text may have, combined as flags. Invariant culture only:
// "." is the decimal point, "," the group separator, "-" and "+" the signs.
enum class NumberStyles : std::uint8_t {
    None = 0,
    AllowLeadingWhite = 1 << 0,
    AllowTrailingWhite = 1 << 1,
    AllowLeadingSign = 1 << 2,
    AllowTrailingSign = 1 << 3,
    AllowDecimalPoint = 1 << 4,
    AllowThousands = 1 << 5,
    AllowExponent = 1 << 6,

    // White space and a leading sign around plain digits.
    Integer = AllowLeadingWhite | AllowTrailingWhite | AllowLeadingSign,
    // A fixed-point number with group separators and a sign on either side.
    Number = Integer | AllowTrailingSign | AllowDecimalPoint | AllowThousands,
    // A floating-point number with an optional exponent.
    Float = Integer | AllowDecimalPoint | AllowExponent,
    // An integer with group separators, a sign on either side and an exponent.
    IntegerWithExponent = Integer | AllowTrailingSign | AllowThousands | AllowExponent,
};

constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) {
    return static_cast<NumberStyles>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

constexpr bool HasStyle(NumberStyles styles, NumberStyles flag) {
    return (static_cast<std::uint8_t>(styles) & static_cast<std::uint8_t>(flag)) != 0;
}

} // namespace Engine
