/*
 * Implements integers of any size on GMP: building them from words and text, scaling by powers of
 * ten, dividing, and converting to built-in types. Text passes through ScanNumber, whose digit
 * string is handed to GMP. Large values on their way to double or float take the same scanned form
 * back, which leaves the rounding to the shared conversion functions. Zero divisors and values out
 * of range raise exceptions.
 */
#include "engine/numeric/BigInteger.hpp"

#include "engine/numeric/NumberScanner.hpp"
#include "engine/numeric/NumericErrors.hpp"

#include <array>

namespace Engine {

namespace {

// The index is the exponent. 10^19 is the last power that fits in 64 bits, so smaller exponents
// can use GMP's one-word calls and larger ones need a power built for them.
constexpr std::array<unsigned long, 20> kSmallPowersOfTen = {
    1UL,
    10UL,
    100UL,
    1000UL,
    10000UL,
    100000UL,
    1000000UL,
    10000000UL,
    100000000UL,
    1000000000UL,
    10000000000UL,
    100000000000UL,
    1000000000000UL,
    10000000000000UL,
    100000000000000UL,
    1000000000000000UL,
    10000000000000000UL,
    100000000000000000UL,
    1000000000000000000UL,
    10000000000000000000UL,
};

// Digits of a scanned number as an integer; the scanner gives only '0'-'9'.
mpz_class DigitsToInteger(const ScannedNumber& number) {
    mpz_class value;
    // An empty digit string stands for zero. GMP would reject it as a number, so value keeps its
    // initial 0.
    if (!number.digits.empty()) {
        mpz_set_str(value.get_mpz_t(), number.digits.c_str(), 10);
    }
    if (number.negative) {
        value = -value;
    }
    return value;
}

// The digits carry the magnitude alone and the sign goes separately. Zero leaves the digits empty,
// the same form DigitsToInteger accepts.
ScannedNumber AsScanned(const mpz_class& value) {
    ScannedNumber number;
    number.negative = sgn(value) < 0;
    if (sgn(value) != 0) {
        number.digits = mpz_class(abs(value)).get_str();
    }
    return number;
}

} // namespace

BigInteger::BigInteger(long long value) {
    // mpz_class takes long but not long long, so the cast below keeps the value only while both
    // have the same size.
    static_assert(sizeof(long long) == sizeof(long), "64-bit long expected");
    value_ = static_cast<long>(value);
}

BigInteger BigInteger::FromParts(std::uint32_t low, std::uint32_t mid, std::uint32_t high, bool negative) {
    // Words are appended from the top, each shift making room for the next 32 bits: high 1, mid 0,
    // low 5 gives 2^64 + 5.
    mpz_class value(static_cast<unsigned long>(high));
    value <<= 32;
    value += static_cast<unsigned long>(mid);
    value <<= 32;
    value += static_cast<unsigned long>(low);
    if (negative) {
        value = -value;
    }
    return BigInteger(std::move(value));
}

BigInteger BigInteger::Pow10(int exponent) {
    BigInteger result(1);
    // For exponent 0 the multiplication hands back its input, which is the 1 made above.
    return result.MultiplyByPow10(exponent);
}

BigInteger BigInteger::MultiplyByPow10(int exponent) const {
    // Zero or a negative exponent returns the value unchanged; it does not divide.
    if (exponent <= 0) {
        return *this;
    }
    mpz_class result;
    if (exponent < static_cast<int>(kSmallPowersOfTen.size())) {
        mpz_mul_ui(result.get_mpz_t(), value_.get_mpz_t(), kSmallPowersOfTen[static_cast<std::size_t>(exponent)]);
    } else {
        mpz_ui_pow_ui(result.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
        result *= value_;
    }
    return BigInteger(std::move(result));
}

// Both branches cut toward zero, so -19 with exponent 1 gives -1.
BigInteger BigInteger::DivideByPow10(int exponent) const {
    if (exponent <= 0) {
        return *this;
    }
    mpz_class result;
    if (exponent < static_cast<int>(kSmallPowersOfTen.size())) {
        mpz_tdiv_q_ui(result.get_mpz_t(), value_.get_mpz_t(), kSmallPowersOfTen[static_cast<std::size_t>(exponent)]);
    } else {
        mpz_class divisor;
        mpz_ui_pow_ui(divisor.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
        mpz_tdiv_q(result.get_mpz_t(), value_.get_mpz_t(), divisor.get_mpz_t());
    }
    return BigInteger(std::move(result));
}

BigInteger BigInteger::Parse(std::string_view text) {
    auto value = TryParse(text);
    if (!value) {
        throw FormatError("The value could not be parsed.");
    }
    return std::move(*value);
}

std::optional<BigInteger> BigInteger::TryParse(std::string_view text) {
    const auto number = ScanNumber(text, NumberStyles::Integer);
    if (!number) {
        return std::nullopt;
    }
    return BigInteger(DigitsToInteger(*number));
}

ScaledInteger BigInteger::ParseWithExponent(std::string_view text) {
    const auto number = ScanNumber(text, NumberStyles::IntegerWithExponent);
    if (!number) {
        throw FormatError("The value could not be parsed.");
    }
    // Zero leaves before the exponent check, so its exponent is dropped and can never cause an
    // overflow.
    if (number->IsZero()) {
        return {};
    }
    const auto digitCount = static_cast<std::int64_t>(number->digits.size());
    // Taking the digit count from the limit avoids adding to an exponent that may be huge. Three
    // digits allow an exponent up to 4093, giving 4096 digits in all. The check also lets the
    // exponent be narrowed to int below without loss.
    if (number->exponent > kMaxParsedDigits - digitCount || number->exponent < -kMaxParsedDigits) {
        throw OverflowError("Value was either too large or too small for a BigInteger.");
    }
    BigInteger value(DigitsToInteger(*number));
    if (number->exponent > 0) {
        return {value.MultiplyByPow10(static_cast<int>(number->exponent)), 0};
    }
    return {std::move(value), number->exponent};
}

bool BigInteger::IsDivisibleBy(const BigInteger& divisor) const {
    // GMP itself accepts a zero divisor in this test, so the check is what makes it an error, as
    // in division.
    if (divisor.IsZero()) {
        throw DivideByZeroError();
    }
    return mpz_divisible_p(value_.get_mpz_t(), divisor.value_.get_mpz_t()) != 0;
}

std::size_t BigInteger::DigitCount() const {
    // mpz_sizeinbase may overstate by one for base 10.
    std::size_t count = mpz_sizeinbase(value_.get_mpz_t(), 10);
    // Compares with the smallest number of count digits: if 99 is reported as 3 digits, it is
    // below 100 and the count drops to 2. A count of 1 cannot be too high.
    if (count > 1) {
        mpz_class bound;
        mpz_ui_pow_ui(bound.get_mpz_t(), 10, static_cast<unsigned long>(count - 1));
        if (mpz_cmpabs(value_.get_mpz_t(), bound.get_mpz_t()) < 0) {
            --count;
        }
    }
    return count;
}

double BigInteger::ToDouble() const {
    // Exact below 2^53; beyond, through the decimal text so the result is rounded to nearest.
    if (mpz_sizeinbase(value_.get_mpz_t(), 2) <= 53) {
        return value_.get_d();
    }
    return Engine::ToDouble(AsScanned(value_));
}

float BigInteger::ToFloat() const {
    // A float holds 24 significant bits, so up to there the cast is exact. Larger values go
    // through the digits instead of a double, which would round twice.
    if (mpz_sizeinbase(value_.get_mpz_t(), 2) <= 24) {
        return static_cast<float>(value_.get_d());
    }
    return Engine::ToFloat(AsScanned(value_));
}

bool BigInteger::FitsInt64() const {
    return value_.fits_slong_p();
}

std::int64_t BigInteger::ToInt64() const {
    // Needed before get_si, which would otherwise return only part of a larger value.
    if (!FitsInt64()) {
        throw OverflowError("Value was either too large or too small for an Int64.");
    }
    return value_.get_si();
}

// Equal values have the same sign and limbs and so the same hash. The sign picks the starting
// value, keeping 5 and -5 apart at the start, and zero has no limbs and hashes to 0.
std::size_t BigInteger::Hash() const {
    const mpz_srcptr raw = value_.get_mpz_t();
    const std::size_t limbs = mpz_size(raw);
    std::size_t hash = sgn(value_) < 0 ? 0x9e3779b97f4a7c15ULL : 0;
    for (std::size_t i = 0; i < limbs; ++i) {
        hash ^= static_cast<std::size_t>(mpz_getlimbn(raw, static_cast<mp_size_t>(i))) + 0x9e3779b97f4a7c15ULL +
                (hash << 6) + (hash >> 2);
    }
    return hash;
}

BigInteger operator/(const BigInteger& a, const BigInteger& b) {
    // GMP halts the program on a zero divisor, so it must be caught before the call.
    if (b.IsZero()) {
        throw DivideByZeroError();
    }
    mpz_class result;
    mpz_tdiv_q(result.get_mpz_t(), a.value_.get_mpz_t(), b.value_.get_mpz_t());
    return BigInteger(std::move(result));
}

BigInteger operator%(const BigInteger& a, const BigInteger& b) {
    if (b.IsZero()) {
        throw DivideByZeroError();
    }
    // The remainder matches the truncated quotient: -7 / 2 is -3 and -7 % 2 is -1, and -3 * 2 - 1
    // gives -7 again.
    mpz_class result;
    mpz_tdiv_r(result.get_mpz_t(), a.value_.get_mpz_t(), b.value_.get_mpz_t());
    return BigInteger(std::move(result));
}

} // namespace Engine
