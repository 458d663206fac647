/*
 * Implements a decimal number kept as a sign, a 96-bit magnitude and a scale of 0 to 28, worth
 * magnitude / 10^scale. Arithmetic takes the operands out as big integers, works on those, and
 * returns through FromScaled, which finds a scale that fits and rounds half to even. Parsed text
 * and converted floats end at the same place. Values too large raise OverflowError, while values
 * too small round to zero.
 */
#include "engine/numeric/Decimal.hpp"

#include "engine/numeric/NumberScanner.hpp"
#include "engine/numeric/NumericErrors.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

constexpr const char* kOverflowMessage = "Value was either too large or too small for a Decimal.";
constexpr std::size_t kMaxMagnitudeBits = 96;
// 2^96 has 29 decimal digits.
constexpr std::int64_t kMaxDigits = 29;

// The base 2 size is exact and ignores the sign, so negative values are judged by magnitude.
bool FitsMagnitude(const mpz_class& value) {
    return mpz_sizeinbase(value.get_mpz_t(), 2) <= kMaxMagnitudeBits;
}

// The exponent must not be negative, because the cast would turn it into an enormous power.
mpz_class Pow10(std::int64_t exponent) {
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
    return result;
}

// value / 10^digits rounded half to even.
mpz_class DivideByPow10HalfEven(const mpz_class& value, std::int64_t digits) {
    if (digits <= 0) {
        return value;
    }
    const mpz_class divisor = Pow10(digits);
    mpz_class quotient;
    mpz_class remainder;
    mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), value.get_mpz_t(), divisor.get_mpz_t());
    // Doubling the remainder compares it with half the divisor without fractions. 25 / 10 leaves a
    // tie on the even 2, which stays; 35 / 10 leaves a tie on 3, which becomes 4.
    const int half = cmp(mpz_class(abs(remainder) * 2), divisor);
    if (half > 0 || (half == 0 && mpz_odd_p(quotient.get_mpz_t()))) {
        // The step takes the sign of value, since the quotient may be 0 and have none: -6 / 10
        // truncates to 0 and rounds to -1.
        quotient += sgn(value);
    }
    return quotient;
}

// quotient of numerator / denominator rounded half to even (denominator not zero).
mpz_class DivideHalfEven(const mpz_class& numerator, const mpz_class& denominator, bool& exact) {
    mpz_class quotient;
    mpz_class remainder;
    mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), numerator.get_mpz_t(), denominator.get_mpz_t());
    // Tells the caller whether anything was rounded away, so that it strips zeros from exact
    // results only.
    exact = sgn(remainder) == 0;
    if (!exact) {
        const int half = cmp(mpz_class(abs(remainder) * 2), mpz_class(abs(denominator)));
        if (half > 0 || (half == 0 && mpz_odd_p(quotient.get_mpz_t()))) {
            // The signs of both operands decide the direction, as a quotient of 0 cannot show it.
            quotient += sgn(numerator) * sgn(denominator);
        }
    }
    return quotient;
}

std::int64_t DigitCount(const mpz_class& value) {
    return static_cast<std::int64_t>(BigInteger(value).DigitCount());
}

// Strips trailing zeros while the scale stays above minScale.
void StripTrailingZeros(mpz_class& value, std::int64_t& scale, std::int64_t minScale) {
    // Zero is excluded because it divides by 10 forever and would run down to minScale. 1500 at
    // scale 3 with a minimum of 1 stops at 15, scale 1.
    while (scale > minScale && sgn(value) != 0 && mpz_divisible_ui_p(value.get_mpz_t(), 10)) {
        mpz_divexact_ui(value.get_mpz_t(), value.get_mpz_t(), 10);
        --scale;
    }
}

} // namespace

Decimal::Decimal(long long value) {
    // Adding 1 before negating avoids overflow for the smallest long long, whose magnitude has no
    // positive counterpart. For -1 this gives 0 + 1 = 1.
    const auto magnitude =
        value < 0 ? static_cast<unsigned long long>(-(value + 1)) + 1ULL : static_cast<unsigned long long>(value);
    low_ = static_cast<std::uint32_t>(magnitude);
    mid_ = static_cast<std::uint32_t>(magnitude >> 32);
    negative_ = value < 0;
}

Decimal::Decimal(std::uint32_t low, std::uint32_t mid, std::uint32_t high, bool negative, int scale)
    : low_(low), mid_(mid), high_(high) {
    if (scale < 0 || scale > kMaxScale) {
        throw OverflowError("Decimal's scale value must be between 0 and 28, inclusive.");
    }
    scale_ = static_cast<std::uint8_t>(scale);
    // Zero never carries a sign, so there is only one sign form of it.
    negative_ = negative && !IsZero();
}

Decimal Decimal::FromScaled(const BigInteger& unscaled, std::int64_t scale) {
    mpz_class value = unscaled.Raw();
    if (sgn(value) == 0) {
        // Zero keeps its scale, as 1.50 - 1.50 gives 0.00.
        return Decimal(0, 0, 0, false, static_cast<int>(std::clamp<std::int64_t>(scale, 0, kMaxScale)));
    }
    // A negative scale stands for zeros at the end: 5 at scale -3 becomes 5000 at scale 0.
    if (scale < 0) {
        // Digits minus scale is the length of the multiplied number. Testing it first avoids
        // building a huge power only to reject the result.
        if (DigitCount(value) - scale > kMaxDigits) {
            throw OverflowError(kOverflowMessage);
        }
        value *= Pow10(-scale);
        scale = 0;
    }
    // Round once from the exact value to the largest scale whose result fits.
    std::int64_t target = std::min<std::int64_t>(scale, kMaxScale);
    // Counts the digits beyond 29 that would remain at the target scale. A 40-digit value at scale
    // 35 starts at target 28, keeps 33 digits, has an excess of 4 and moves to target 24.
    const std::int64_t excess = DigitCount(value) - (scale - target) - kMaxDigits;
    if (excess > 0) {
        target = std::max<std::int64_t>(0, target - excess);
    }
    // Twenty-nine digits may still exceed 96 bits, so the target can drop further. Each turn
    // rounds the original value again rather than the last result, which keeps it to a single
    // rounding.
    while (true) {
        mpz_class rounded = DivideByPow10HalfEven(value, scale - target);
        if (FitsMagnitude(rounded)) {
            static_assert(sizeof(mp_limb_t) == 8, "64-bit limbs expected");
            // GMP gives the limbs of the magnitude, without sign, and reads 0 for a limb past the
            // end, so small values need no special case.
            const std::uint64_t low64 = mpz_getlimbn(rounded.get_mpz_t(), 0);
            const std::uint64_t high32 = mpz_getlimbn(rounded.get_mpz_t(), 1);
            return Decimal(static_cast<std::uint32_t>(low64), static_cast<std::uint32_t>(low64 >> 32),
                           static_cast<std::uint32_t>(high32), sgn(rounded) < 0, static_cast<int>(target));
        }
        // At scale 0 there are no fraction digits left to give up, so the whole part itself is too
        // large.
        if (target == 0) {
            throw OverflowError(kOverflowMessage);
        }
        --target;
    }
}

Decimal Decimal::MaxValue() {
    return Decimal(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, false, 0);
}

Decimal Decimal::FromDouble(double value) {
    if (!std::isfinite(value)) {
        throw OverflowError(kOverflowMessage);
    }
    // 15 significant digits, rounded from the double's exact binary value.
    char buffer[64];
    // Precision 14 counts the digits after the point; with the one before it that makes 15. The
    // longest output has 22 characters, well within the buffer.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    return FromSignificantDigits(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

Decimal Decimal::FromFloat(float value) {
    if (!std::isfinite(value)) {
        throw OverflowError(kOverflowMessage);
    }
    char buffer[64];
    // One digit before the point and 6 after make 7 significant digits.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 6);
    return FromSignificantDigits(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

Decimal Decimal::FromSignificantDigits(std::string_view scientific) {
    const auto number = ScanNumber(scientific, NumberStyles::Float);
    if (!number || number->IsZero()) {
        return Decimal();
    }
    mpz_class digits(number->digits, 10);
    if (number->negative) {
        digits = -digits;
    }
    std::int64_t scale = -number->Power();
    // With no lower limit, zeros are stripped even past the point: 1500 becomes 15 at scale -2,
    // and FromScaled multiplies it out again. This removes the padding zeros of the fixed-length
    // text.
    StripTrailingZeros(digits, scale, std::numeric_limits<std::int64_t>::min());
    // A value such as 1E-40 comes back as zero with scale 28, which the return below replaces with
    // a zero of scale 0.
    const Decimal converted = FromScaled(BigInteger(std::move(digits)), scale);
    // Below the smallest step the value is plain zero.
    return converted.IsZero() ? Decimal() : converted;
}

Decimal Decimal::Parse(std::string_view text) {
    const auto number = ScanNumber(text, NumberStyles::Number);
    if (!number) {
        throw FormatError();
    }
    mpz_class value;
    if (!number->digits.empty()) {
        mpz_set_str(value.get_mpz_t(), number->digits.c_str(), 10);
    }
    if (number->negative) {
        value = -value;
    }
    // The scale is the fraction digit count from the scanner and no zeros are stripped here,
    // unlike in the conversions from floating point.
    return FromScaled(BigInteger(std::move(value)), number->fractionDigits);
}

std::optional<Decimal> Decimal::TryParse(std::string_view text) {
    // Bad text and values out of range both become no value; other exceptions still reach the
    // caller.
    try {
        return Parse(text);
    } catch (const FormatError&) {
        return std::nullopt;
    } catch (const OverflowError&) {
        return std::nullopt;
    }
}

// Drops all fraction digits in one half-to-even step: 2.5 gives 2 and 3.5 gives 4.
Decimal Decimal::Round(const Decimal& value) {
    return FromScaled(BigInteger(DivideByPow10HalfEven(value.UnscaledValue().Raw(), value.scale_)), 0);
}

// The fraction is cut toward zero, so -2.7 gives -2.
Decimal Decimal::Truncate(const Decimal& value) {
    return FromScaled(value.UnscaledValue().DivideByPow10(value.scale_), 0);
}

std::array<std::int32_t, 4> Decimal::GetBits() const {
    // The scale goes in from bit 16 and the sign in bit 31: 1.5 yields the words 15, 0, 0 and
    // 0x00010000.
    const std::uint32_t flags = (static_cast<std::uint32_t>(scale_) << 16) | (negative_ ? 0x80000000u : 0u);
    return {static_cast<std::int32_t>(low_), static_cast<std::int32_t>(mid_), static_cast<std::int32_t>(high_),
            static_cast<std::int32_t>(flags)};
}

BigInteger Decimal::UnscaledValue() const {
    return BigInteger::FromParts(low_, mid_, high_, negative_);
}

// Gives the value in the form the scanner makes from text, so the floating-point conversions start
// from the exact decimal digits.
ScannedNumber Decimal::AsScanned() const {
    ScannedNumber number;
    number.negative = negative_;
    if (!IsZero()) {
        number.digits = UnscaledValue().Abs().ToString();
    }
    number.fractionDigits = scale_;
    return number;
}

double Decimal::ToDouble() const {
    return Engine::ToDouble(AsScanned());
}

float Decimal::ToFloat() const {
    return Engine::ToFloat(AsScanned());
}

std::int64_t Decimal::ToInt64() const {
    // The fraction goes before the range check, so 9223372036854775807.9 still converts.
    return UnscaledValue().DivideByPow10(scale_).ToInt64();
}

std::string Decimal::ToString() const {
    std::string digits = UnscaledValue().Abs().ToString();
    if (scale_ > 0) {
        // Pads with zeros until one digit stands before the point: 5 at scale 3 becomes 0005 and
        // then 0.005.
        if (digits.size() <= scale_) {
            digits.insert(0, scale_ - digits.size() + 1, '0');
        }
        digits.insert(digits.size() - scale_, 1, '.');
    }
    return negative_ ? "-" + digits : digits;
}

Decimal Decimal::operator-() const {
    Decimal result = *this;
    result.negative_ = !negative_ && !IsZero();
    return result;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    // Both operands are brought to the larger scale, which is exact: 1.5 + 0.25 becomes 150 + 25 =
    // 175 at scale 2. Any rounding is left to FromScaled.
    const int scale = std::max(a.scale_, b.scale_);
    const BigInteger sum =
        a.UnscaledValue().MultiplyByPow10(scale - a.scale_) + b.UnscaledValue().MultiplyByPow10(scale - b.scale_);
    return Decimal::FromScaled(sum, scale);
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    return a + (-b);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    // The scales add up, so 1.5 * 0.25 is 375 at scale 3. The sum can reach 56, and FromScaled
    // brings it back to 28 or less.
    return Decimal::FromScaled(a.UnscaledValue() * b.UnscaledValue(), a.scale_ + b.scale_);
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    if (b.IsZero()) {
        throw DivideByZeroError();
    }
    const mpz_class dividend = a.UnscaledValue().Raw();
    const mpz_class divisor = b.UnscaledValue().Raw();
    // The result at scale s is dividend x 10^(s - a.scale + b.scale) / divisor. Try the
    // largest scale first: when it is exact, the smallest exact scale (not below the
    // natural one) is kept; otherwise the largest that fits, rounded once.
    const std::int64_t naturalScale = std::max(0, a.scale_ - b.scale_);
    // 1 / 4 is exact at scale 28 and strips down to 25 at scale 2, while 1 / 3 keeps 28 digits.
    // 7.50 / 2.5 stops at its natural scale of 1 and gives 3.0.
    for (std::int64_t scale = Decimal::kMaxScale; scale >= 0; --scale) {
        const std::int64_t shift = scale - a.scale_ + b.scale_;
        // A negative shift multiplies the divisor instead, so both sides stay whole numbers and
        // nothing is lost before the division.
        const mpz_class numerator = shift >= 0 ? mpz_class(dividend * Pow10(shift)) : dividend;
        const mpz_class denominator = shift >= 0 ? divisor : mpz_class(divisor * Pow10(-shift));
        bool exact = false;
        mpz_class quotient = DivideHalfEven(numerator, denominator, exact);
        std::int64_t resultScale = scale;
        if (exact) {
            StripTrailingZeros(quotient, resultScale, naturalScale);
        }
        // Tested after stripping, because 100 / 1 has 31 digits at scale 28 but fits once its
        // zeros are gone.
        if (FitsMagnitude(quotient)) {
            return Decimal::FromScaled(BigInteger(std::move(quotient)), resultScale);
        }
    }
    throw OverflowError(kOverflowMessage);
}

int Decimal::Compare(const Decimal& a, const Decimal& b) {
    // Comparing at a common scale makes 1.5 and 1.50 equal.
    const int scale = std::max(a.scale_, b.scale_);
    const BigInteger left = a.UnscaledValue().MultiplyByPow10(scale - a.scale_);
    const BigInteger right = b.UnscaledValue().MultiplyByPow10(scale - b.scale_);
    const int order = cmp(left.Raw(), right.Raw());
    // GMP promises only the sign of cmp, so the result is reduced to -1, 0 or 1.
    return (order > 0) - (order < 0);
}

} // namespace Engine
