/*
 * Asks the formatter for a body without a sign, then adds the sign and "$" itself, so that "-"
 * comes before "$".
 */
#include "game/money/MoneyString.hpp"

#include "game/money/GameCurrencyFormatter.hpp"

namespace Quelt {

std::string GetMoneyString(const BigRational& money, bool includeDolarSign, bool decimals, bool /*roundedUp*/,
                           bool minusSign) {
    const std::string body = GameCurrencyFormatter::FormatCurrency(money.ToFixedString(2), decimals, false);
    std::string result;
    result.reserve(body.size() + 2);
    // Tested on the unrounded amount: -0.001 gives "-$0".
    if (minusSign && money.UnscaledValue().IsNegative()) {
        result += '-';
    }
    if (includeDolarSign) {
        result += '$';
    }
    result += body;
    return result;
}

} // namespace Quelt
