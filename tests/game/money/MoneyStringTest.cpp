/*
 * Pins the text that money amounts turn into, first from exact rationals through GetMoneyString,
 * then from plain number texts through GameCurrencyFormatter. A parameter table covers amounts
 * with the dollar sign on, with and without decimals, and a separate test covers the flags for the
 * signs. Expected strings are compared whole, so rounding, cutting, trailing zeros and suffixes
 * are all fixed at once.
 */
#include "game/money/MoneyString.hpp"

#include "game/money/GameCurrencyFormatter.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using Quelt::BigRational;
using Quelt::GetMoneyString;

// The amount is text because a double could not hold it exactly: 12.345 has no exact binary form,
// yet its last digit decides between $12.34 and $12.35.
struct MoneyCase {
    const char* money;
    bool decimals;
    const char* text;
};

// Readable cases in failure messages (the default prints raw bytes, pointers included).
void PrintTo(const MoneyCase& c, std::ostream* os) { *os << c.money << (c.decimals ? " with decimals" : ""); }

class MoneyText : public testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyText, IsShortenedWithSuffixes) {
    EXPECT_EQ(GetMoneyString(BigRational(GetParam().money), true, GetParam().decimals), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MoneyText,
    testing::Values(
        MoneyCase{"0", false, "$0"}, MoneyCase{"0.5", false, "$0"}, MoneyCase{"0.5", true, "$0.5"},
        MoneyCase{"12.30", true, "$12.3"}, MoneyCase{"12.345", true, "$12.35"}, MoneyCase{"999.999", true, "$1.00K"},
        MoneyCase{"1000", false, "$1.00K"}, MoneyCase{"1234.56", true, "$1.23K"}, MoneyCase{"12345", false, "$12.34K"},
        MoneyCase{"123456", false, "$123.45K"}, MoneyCase{"1999999", false, "$1.99M"},
        MoneyCase{"1234567890", false, "$1.23B"}, MoneyCase{"-1234.5", false, "-$1.23K"}, MoneyCase{"-5", true, "-$5"},
        // Edge cases: the sign follows the exact value, the digits the rounded text.
        MoneyCase{"-0.004", false, "-$0"}, MoneyCase{"1000.994", false, "$1.00K"},
        MoneyCase{"999.994", true, "$999.99"}, MoneyCase{"1E33", false, "$1.00Dc"},
        MoneyCase{"999999999999999999999999999999999999", false, "$999.99Dc"},
        MoneyCase{"1234567890123", false, "$1.23T"}, MoneyCase{"1E15", false, "$1.00Qa"},
        MoneyCase{"1E18", false, "$1.00Qi"}, MoneyCase{"1E21", false, "$1.00Sx"}, MoneyCase{"1E24", false, "$1.00Sp"},
        MoneyCase{"1E27", false, "$1.00Oc"}, MoneyCase{"45.6E30", false, "$45.60No"}, MoneyCase{"0.05", true, "$0.05"},
        MoneyCase{"-0.005", true, "-$0.01"}, MoneyCase{"100.10", true, "$100.1"},
        // Beyond 36 digits every leading digit is written, never understating the amount.
        MoneyCase{"1E36", false, "$1000.00Dc"}, MoneyCase{"12345E36", false, "$12345000.00Dc"}));

TEST(MoneyText, DollarAndMinusSignsCanBeLeftOut) {
    EXPECT_EQ(GetMoneyString(BigRational("1234"), false), "1.23K");
    EXPECT_EQ(GetMoneyString(BigRational("-1234"), false), "-1.23K");
    // The last argument switches the minus sign off, so a negative amount reads like its positive
    // counterpart. Left out, it keeps the sign, as the calls above show.
    EXPECT_EQ(GetMoneyString(BigRational("-1234"), true, false, false, false), "$1.23K");
    EXPECT_EQ(GetMoneyString(BigRational("-1.5"), false, true, true, false), "1.5");
    EXPECT_EQ(GetMoneyString(BigRational("2.999"), true, true, true), "$3");
}

TEST(GameCurrencyFormatter, FormatsPlainNumberTexts) {
    using Quelt::GameCurrencyFormatter;
    // Empty text counts as zero and does not fail.
    EXPECT_EQ(GameCurrencyFormatter::FormatCurrency("", true), "0");
    EXPECT_EQ(GameCurrencyFormatter::FormatCurrency("000.50", true), "0.5");
    EXPECT_EQ(GameCurrencyFormatter::FormatCurrency("--12.00--", true, false), "12");
    EXPECT_EQ(GameCurrencyFormatter::FormatCurrency("12345.67", true), "12.34K");
    EXPECT_EQ(GameCurrencyFormatter::FormatCurrency("1000", false), "1.00K");
    EXPECT_EQ(GameCurrencyFormatter::FormatCurrency("-5", false), "-5");
    // An index times three is the power of ten it stands for: 11 gives 1E33, the Dc of the table
    // above. Larger amounts stay on this last entry.
    EXPECT_EQ(GameCurrencyFormatter::Suffixes.size(), 12u);
    EXPECT_EQ(GameCurrencyFormatter::Suffixes[11], "Dc");
}

} // namespace
