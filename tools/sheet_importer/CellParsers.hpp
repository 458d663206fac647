#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace SheetImporter {

// A money amount as the asset stores it: the digits without the point, and how many of them
// stand after the point ("12.50" gives "1250" and 2).
struct MoneyText {
    std::string unscaledDigits;
    int scale = 0;
};

// Strict readers of one cell each: surrounding spaces are allowed, anything else that is not
// the number gives no value.
class CellParsers {
public:
    static std::optional<int> ParseInt(std::string_view text);
    // A finite 32-bit float.
    static std::optional<float> ParseFloat(std::string_view text);
    // Plain decimal text: an optional "-", digits, optionally "." and more digits.
    static std::optional<MoneyText> ParseMoney(std::string_view text);
    // A decimal number with "." as the point and "," allowed between thousands.
    static std::optional<double> ParseAmount(std::string_view text);
    static std::string_view Trim(std::string_view text);
};

} // namespace SheetImporter
