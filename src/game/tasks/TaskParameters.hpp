#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Quelt {

// The parameters of a task row: values separated by ";", empty pieces dropped. Every failure is a
// std::runtime_error saying which parameter is wrong.
class TaskParameters {
public:
    explicit TaskParameters(std::string_view text);

    std::size_t Count() const { return pieces.size(); }
    // The piece at that position; a missing one fails.
    const std::string& Text(std::size_t index) const;
    // A decimal integer that fits 32 bits.
    std::int32_t Integer(std::size_t index) const;
    // A decimal number with "." as the point, "," allowed as a thousands separator and an optional
    // exponent ("1.5e3").
    double Amount(std::size_t index) const;

    static std::vector<std::string> Split(std::string_view text);

private:
    std::vector<std::string> pieces;
};

} // namespace Quelt
