#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quelt {

// Reads an amount the player typed: a whole number above 0 that fits an int, with white space around
// it allowed. Anything else is refused with a short text saying why.
class TypedAmount {
public:
    struct Reading {
        std::optional<int> amount;
        std::string refusal;
    };

    static constexpr const char* EmptyText = "Enter an amount first";
    static constexpr const char* NotANumberText = "Enter a whole number";
    static constexpr const char* NotPositiveText = "Enter an amount above 0";
    static constexpr const char* TooLargeText = "That amount is too large";

    static Reading Read(std::string_view text);
};

} // namespace Quelt
