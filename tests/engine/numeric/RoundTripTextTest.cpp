#include "engine/numeric/RoundTripText.hpp"

#include <cstdlib>
#include <gtest/gtest.h>

#include <ostream>
#include <limits>

namespace {

struct RoundTripCase {
    double value;
    const char* text;
};

// Readable cases in failure messages (the default prints raw bytes, pointers included).
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.text; }

class RoundTripTextOfDouble : public testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTripTextOfDouble, IsShortestAndReadsBack) {
    const std::string text = Engine::RoundTripText(GetParam().value);
    EXPECT_EQ(text, GetParam().text);
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Values, RoundTripTextOfDouble,
    testing::Values(RoundTripCase{0.1, "0.1"}, RoundTripCase{1e20, "1E+20"}, RoundTripCase{1e-5, "1E-05"},
                    RoundTripCase{1.6e-5, "1.6E-05"}, RoundTripCase{0.0001, "0.0001"},
                    RoundTripCase{static_cast<double>(1.1f), "1.100000023841858"}, RoundTripCase{1e15, "1E+15"},
                    RoundTripCase{123456789012345.0, "123456789012345"}, RoundTripCase{-2.5, "-2.5"},
                    RoundTripCase{1.0 / 3.0, "0.3333333333333333"},
                    RoundTripCase{123456789012345680000.0, "1.2345678901234568E+20"}, RoundTripCase{5e-324, "5E-324"},
                    RoundTripCase{1.7976931348623157e308, "1.7976931348623157E+308"}, RoundTripCase{100.0, "100"},
                    RoundTripCase{1234567890123456.0, "1234567890123456"},
                    RoundTripCase{12345678901234568.0, "12345678901234568"}, RoundTripCase{1e16, "1E+16"},
                    RoundTripCase{0.0, "0"}));

TEST(RoundTripText, NonFiniteAndFloatForms) {
    EXPECT_EQ(Engine::RoundTripText(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(Engine::RoundTripText(-std::numeric_limits<double>::infinity()), "-Infinity");
    EXPECT_EQ(Engine::RoundTripText(1.1f), "1.1");
    EXPECT_EQ(Engine::RoundTripText(16777216.0f), "16777216");
    EXPECT_EQ(Engine::RoundTripText(1e8f), "1E+08");
}

} // namespace
