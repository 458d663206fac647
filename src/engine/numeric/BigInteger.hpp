#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <gmpxx.h>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

struct ScaledInteger;

// An integer of any size with value semantics, over GMP. Division truncates
// toward zero, as the remainder's sign follows the dividend.
class BigInteger {
public:
    // The largest number of decimal digits a parsed text may produce; an exponent
    // that asks for more is an overflow rather than an unbounded allocation.
    static constexpr std::int64_t kMaxParsedDigits = 4096;

    BigInteger() = default;
    BigInteger(int value) : value_(static_cast<long>(value)) {}
    BigInteger(long value) : value_(value) {}
    BigInteger(long long value);
    explicit BigInteger(mpz_class value) : value_(std::move(value)) {}

    // The integer of a 96-bit magnitude given as three 32-bit words, with a sign.
    static BigInteger FromParts(std::uint32_t low, std::uint32_t mid, std::uint32_t high, bool negative);
    // 10^exponent; exponent must not be negative.
    static BigInteger Pow10(int exponent);

    // Plain integer text: white space around it and a leading sign. Throws
    // FormatError for anything else.
    static BigInteger Parse(std::string_view text);
    static std::optional<BigInteger> TryParse(std::string_view text);

    // Integer text with white space, a leading or trailing sign, "," group separators
    // and an exponent part ("E" or "e", optional sign, digits). A negative exponent is
    // given back rather than applied, so "16E-05" is 16 with exponent -5. A positive
    // one is applied. Throws FormatError for malformed text and OverflowError for an
    // exponent beyond kMaxParsedDigits.
    static ScaledInteger ParseWithExponent(std::string_view text);

    int Sign() const { return sgn(value_); }
    bool IsZero() const { return sgn(value_) == 0; }
    bool IsNegative() const { return sgn(value_) < 0; }
    // Whether the value is a multiple of divisor (which must not be zero).
    bool IsDivisibleBy(const BigInteger& divisor) const;
    bool IsDivisibleBy(unsigned long divisor) const { return mpz_divisible_ui_p(value_.get_mpz_t(), divisor) != 0; }
    // The number of decimal digits of the magnitude (1 for zero).
    std::size_t DigitCount() const;

    BigInteger Abs() const { return BigInteger(mpz_class(abs(value_))); }
    // value x 10^exponent and value / 10^exponent (truncated); exponent must not be negative.
    BigInteger MultiplyByPow10(int exponent) const;
    BigInteger DivideByPow10(int exponent) const;

    double ToDouble() const;
    float ToFloat() const;
    bool FitsInt64() const;
    // Throws OverflowError when the value does not fit.
    std::int64_t ToInt64() const;
    std::string ToString() const { return value_.get_str(); }

    const mpz_class& Raw() const { return value_; }
    mpz_class& Raw() { return value_; }

    std::size_t Hash() const;

    BigInteger operator-() const { return BigInteger(mpz_class(-value_)); }
    BigInteger& operator+=(const BigInteger& other) {
        value_ += other.value_;
        return *this;
    }
    BigInteger& operator-=(const BigInteger& other) {
        value_ -= other.value_;
        return *this;
    }
    BigInteger& operator*=(const BigInteger& other) {
        value_ *= other.value_;
        return *this;
    }

    friend BigInteger operator+(const BigInteger& a, const BigInteger& b) {
        return BigInteger(mpz_class(a.value_ + b.value_));
    }
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b) {
        return BigInteger(mpz_class(a.value_ - b.value_));
    }
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b) {
        return BigInteger(mpz_class(a.value_ * b.value_));
    }
    // Truncates toward zero; throws DivideByZeroError.
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b);
    // Takes the dividend's sign; throws DivideByZeroError.
    friend BigInteger operator%(const BigInteger& a, const BigInteger& b);

    friend bool operator==(const BigInteger& a, const BigInteger& b) { return cmp(a.value_, b.value_) == 0; }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
        return cmp(a.value_, b.value_) <=> 0;
    }

private:
    mpz_class value_;
};

// A number text read as value x 10^exponent.
struct ScaledInteger {
    BigInteger value;
    std::int64_t exponent = 0;
};

} // namespace Engine

template <> struct std::hash<Engine::BigInteger> {
    std::size_t operator()(const Engine::BigInteger& value) const noexcept { return value.Hash(); }
};
