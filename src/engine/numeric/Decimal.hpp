#pragma once

#include "engine/numeric/BigInteger.hpp"

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

struct ScannedNumber;

// A 128-bit decimal number: a 96-bit magnitude, a sign and a power-of-ten scale
// from 0 to 28. Sums keep the larger scale, products add the scales, quotients are
// exact when they terminate; whatever does not fit is rounded half to even to the
// largest scale that fits (28 or 29 significant digits). Results beyond the range
// raise OverflowError; division by zero raises DivideByZeroError.
class Decimal {
public:
    static constexpr int kMaxScale = 28;

    constexpr Decimal() = default;
    Decimal(int value) : Decimal(static_cast<long long>(value)) {}
    Decimal(long value) : Decimal(static_cast<long long>(value)) {}
    Decimal(long long value);
    // The raw parts; throws OverflowError when scale exceeds 28.
    Decimal(std::uint32_t low, std::uint32_t mid, std::uint32_t high, bool negative, int scale);

    // A double keeps at most 15 significant digits, a float 7; trailing zeros are
    // dropped. NaN, infinities and values beyond the range raise OverflowError.
    static Decimal FromDouble(double value);
    static Decimal FromFloat(float value);
    // Fixed-point text: white space, a leading or trailing sign, "," group separators
    // and a "." point. Digits beyond what the type holds are rounded half to even.
    // Throws FormatError or OverflowError.
    static Decimal Parse(std::string_view text);
    static std::optional<Decimal> TryParse(std::string_view text);
    // The exact value unscaled x 10^-scale, rounded to what the type holds.
    static Decimal FromScaled(const BigInteger& unscaled, std::int64_t scale);

    static Decimal MaxValue();
    static Decimal MinValue() { return -MaxValue(); }

    // To the nearest integer, halves to even.
    static Decimal Round(const Decimal& value);
    // Drops the fraction.
    static Decimal Truncate(const Decimal& value);

    std::uint32_t Low() const { return low_; }
    std::uint32_t Mid() const { return mid_; }
    std::uint32_t High() const { return high_; }
    int Scale() const { return scale_; }
    bool IsNegative() const { return negative_; }
    bool IsZero() const { return low_ == 0 && mid_ == 0 && high_ == 0; }
    int Sign() const { return IsZero() ? 0 : (negative_ ? -1 : 1); }
    // Low, mid and high words, then the flags word: scale in bits 16-23, sign in bit 31.
    std::array<std::int32_t, 4> GetBits() const;
    // The signed 96-bit integer without the point.
    BigInteger UnscaledValue() const;

    double ToDouble() const;
    float ToFloat() const;
    // Truncates toward zero; throws OverflowError when the integer part does not fit.
    std::int64_t ToInt64() const;
    // Invariant text with all digits of the scale: 1.50 stays "1.50".
    std::string ToString() const;

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
    Decimal& operator/=(const Decimal& other) { return *this = *this / other; }

    // By value: 1.5 equals 1.50.
    friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
    friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b) { return Compare(a, b) <=> 0; }
    static int Compare(const Decimal& a, const Decimal& b);

private:
    // Digits as "d.ddde+XX" from the C++ library, trailing zeros dropped.
    static Decimal FromSignificantDigits(std::string_view scientific);
    ScannedNumber AsScanned() const;

    std::uint32_t low_ = 0;
    std::uint32_t mid_ = 0;
    std::uint32_t high_ = 0;
    std::uint8_t scale_ = 0;
    bool negative_ = false;
};

} // namespace Engine
