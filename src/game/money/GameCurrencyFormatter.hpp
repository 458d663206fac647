#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Quelt {

// Shortens an amount for display: below one thousand in full, above it at most
// three leading digits, two digits after a point (cut, not rounded) and a suffix
// for the power of one thousand.
class GameCurrencyFormatter {
public:
    // Index = the power of one thousand.
    static constexpr std::array<std::string_view, 12> Suffixes = {"",   "K",  "M",  "B",  "T",  "Qa",
                                                                  "Qi", "Sx", "Sp", "Oc", "No", "Dc"};

    // number is a plain decimal text such as "1234.50". With minusSign false every "-"
    // at either end is dropped. decimals keeps the significant fraction digits of an
    // amount below one thousand. Amounts of 37 or more digits keep "Dc" and write all
    // their leading digits before the point, so they are never understated.
    static std::string FormatCurrency(std::string_view number, bool decimals, bool minusSign = true);
};

} // namespace Quelt
