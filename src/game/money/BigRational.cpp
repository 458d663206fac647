/*
 * Does decimal arithmetic on an integer paired with a count of digits after the point, and
 * converts the pair to and from text, doubles, decimals and asset fields. The constructors below,
 * sums and products build a raw pair and pass it through ToNormalForm, which strips trailing zeros
 * and then rounds to 15 digits; division cuts at 15 by itself and only strips. Setters and asset
 * reads skip that step, so the other methods also handle unstripped, longer and negative scales.
 * Sums and comparisons first bring both integers to the larger scale, which loses no digit.
 */
#include "game/money/BigRational.hpp"

#include "engine/numeric/InvariantParse.hpp"
#include "engine/numeric/NumberScanner.hpp"
#include "engine/numeric/RoundTripText.hpp"
#include "game/money/MoneyErrors.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace Quelt {

namespace {

using Engine::BigInteger;

// Empty text counts as blank, since the loop finds nothing against it.
bool IsBlank(std::string_view text) {
    for (const char c : text) {
        if (!Engine::IsNumberWhiteSpace(c)) {
            return false;
        }
    }
    return true;
}

void CheckScale(long long scale) {
    if (scale > BigRational::kScaleLimit || scale < -BigRational::kScaleLimit) {
        throw OverflowError("Scale out of range: " + std::to_string(scale));
    }
}

// value / 10^digits rounded half away from zero, in place.
void RoundHalfAwayFromZero(mpz_class& value, int digits) {
    // The division truncates toward zero, so half of the divisor is first added on the value's own
    // side. With one digit to cut, 25 becomes 30 / 10 = 3 and -25 becomes -30 / 10 = -3, while 24
    // becomes 29 / 10 = 2.
    const mpz_ptr raw = value.get_mpz_t();
    if (digits < BigInteger::kSmallPow10Count) {
        const unsigned long divisor = BigInteger::SmallPow10(digits);
        if (mpz_sgn(raw) < 0) {
            mpz_sub_ui(raw, raw, divisor / 2);
        } else {
            mpz_add_ui(raw, raw, divisor / 2);
        }
        mpz_tdiv_q_ui(raw, raw, divisor);
        return;
    }
    // A magnitude with fewer digits than are cut off lies below half of the divisor.
    // (The digit count may be overstated by one, which only skips this shortcut.)
    if (mpz_sizeinbase(raw, 10) < static_cast<std::size_t>(digits)) {
        mpz_set_ui(raw, 0);
        return;
    }
    // The divisor is past the table of word-sized powers, so it is built as a big integer; the
    // rounding is the same as above.
    mpz_class divisor;
    mpz_ui_pow_ui(divisor.get_mpz_t(), 10, static_cast<unsigned long>(digits));
    const mpz_class half = divisor / 2;
    if (mpz_sgn(raw) < 0) {
        mpz_sub(raw, raw, half.get_mpz_t());
    } else {
        mpz_add(raw, raw, half.get_mpz_t());
    }
    mpz_tdiv_q(raw, raw, divisor.get_mpz_t());
}

// Digits with a point before the last "decimals" of them, "0." and zeros when the
// point falls before the first digit.
std::string PlaceDecimalPoint(std::string digits, int decimals) {
    if (decimals <= 0) {
        return digits;
    }
    // The number of digits left of the point. "1234" with 2 decimals gives 2 and "12.34"; "5" with
    // 3 decimals gives -2, so two zeros go between "0." and the digit: "0.005".
    const long long point = static_cast<long long>(digits.size()) - decimals;
    if (point <= 0) {
        std::string text = "0.";
        text.append(static_cast<std::size_t>(-point), '0');
        return text + digits;
    }
    digits.insert(static_cast<std::size_t>(point), 1, '.');
    return digits;
}

std::string WithSign(const BigInteger& value, int decimals) {
    std::string digits = value.ToString();
    if (!value.IsNegative()) {
        return PlaceDecimalPoint(std::move(digits), decimals);
    }
    // The sign is taken off while the point is placed, because PlaceDecimalPoint counts each
    // character as a digit.
    digits.erase(0, 1);
    std::string text = PlaceDecimalPoint(std::move(digits), decimals);
    text.insert(0, 1, '-');
    return text;
}

// The trailing zero digits of a nonzero word.
int TrailingZeroDigits(unsigned long value) {
    int count = 0;
    // A zero would never leave this loop. Normalize calls it only with a remainder that its
    // divisibility test has just shown to be nonzero.
    while (value % 10 == 0) {
        value /= 10;
        ++count;
    }
    return count;
}

bool IsFinite(double value) {
    return std::isfinite(value);
}

} // namespace

const char* BigRational::NotNull(const char* text) {
    // Checked inside the delegating constructors' argument, before a string_view is built from the
    // pointer, which is undefined for null.
    if (text == nullptr) {
        throw ArgumentNullError("value");
    }
    return text;
}

BigRational::BigRational(const char* value) : BigRational(std::string_view(NotNull(value))) {}

BigRational::BigRational(std::string_view value) {
    if (IsBlank(value)) {
        throw ArgumentNullError("value");
    }
    // The digits after the point count as the scale, less the exponent. A group
    // separator after the point or a point inside the exponent is malformed.
    auto [digits, exponent] = BigInteger::ParseWithPointAndExponent(value);
    // The scale is the negated exponent: "1.6E-05" gives the digits 16 and the exponent -6, so
    // scale 6. The range is checked before the cast to int below.
    if (-exponent > std::numeric_limits<int>::max()) {
        throw OverflowError("Scale out of range: " + std::to_string(-exponent));
    }
    unscaledValue_ = std::move(digits);
    scale_ = static_cast<int>(-exponent);
    ToNormalForm();
}

BigRational::BigRational(std::string_view unscaledDigits, int scale)
    : BigRational(BigInteger::Parse(unscaledDigits), scale) {}

BigRational::BigRational(BigInteger unscaledValue, int scale) : unscaledValue_(std::move(unscaledValue)) {
    // Checked before the normal form, because Normalize multiplies a negative scale out into that
    // many more digits.
    CheckScale(scale);
    scale_ = scale;
    ToNormalForm();
}

BigRational::BigRational(const Engine::Decimal& value) : unscaledValue_(value.UnscaledValue()), scale_(value.Scale()) {
    // Decimals can carry more than 15 digits after the point; those are rounded here like any
    // other input.
    ToNormalForm();
}

BigRational::BigRational(double value) {
    if (!IsFinite(value)) {
        throw OverflowError("Cannot convert NaN or Infinity to BigDecimal.");
    }
    *this = BigRational(std::string_view(Engine::RoundTripText(value)));
}

void BigRational::SetScale(int scale) {
    CheckScale(scale);
    scale_ = scale;
}

BigRational::operator Engine::Decimal() const {
    // UnscaledAt makes the integer match the fixed scale passed beside it, whatever scale this
    // value has.
    return Engine::Decimal::FromScaled(UnscaledAt(Engine::Decimal::kMaxScale), Engine::Decimal::kMaxScale);
}

BigInteger BigRational::GetIntegerPart() const {
    if (scale_ < 0) {
        return unscaledValue_.MultiplyByPow10(-scale_);
    }
    return unscaledValue_.DivideByPow10(scale_);
}

void BigRational::Normalize() {
    if (unscaledValue_.IsZero()) {
        scale_ = 0;
        return;
    }
    // Multiplied out, 12 at scale -2 becomes 1200 at scale 0. Zeros before the point are part of
    // the number, so none are stripped afterwards.
    if (scale_ < 0) {
        unscaledValue_ = unscaledValue_.MultiplyByPow10(-scale_);
        scale_ = 0;
        return;
    }
    const mpz_ptr raw = unscaledValue_.Raw().get_mpz_t();
    // Most values end in a digit other than zero: an odd one, or one with no factor of 5,
    // is done after a look at its lowest word or one cheap divisibility test.
    if (scale_ == 0 || (mpz_getlimbn(raw, 0) & 1) != 0 || mpz_divisible_ui_p(raw, 10) == 0) {
        return;
    }
    // Every trailing zero digit brings a factor of two, so the lowest set bit bounds the
    // run. Divisibility tests are cheaper than a remainder, so a run that fills its window
    // needs no remainder.
    mp_bitcnt_t bound = mpz_scan1(raw, 0);
    // The value is a multiple of ten on every pass, so each takes at least one zero.
    for (;;) {
        // The window is the most zeros one pass may remove: no more than the factors of two allow,
        // than there are digits after the point, or than the largest table power covers.
        const int window = static_cast<int>(
            std::min({bound, static_cast<mp_bitcnt_t>(scale_), mp_bitcnt_t{BigInteger::kSmallPow10Count - 1}}));
        int zeros = window;
        // A window of one needs no test, as the value is known to be a multiple of ten. For 1.20,
        // held as 120 at scale 2, the window is 2; 120 is no multiple of 100, and the remainder 20
        // shows one zero, which leaves 12 at scale 1.
        if (window > 1 && mpz_divisible_ui_p(raw, BigInteger::SmallPow10(window)) == 0) {
            // The run ends inside the window: its digits below 10^window give its length.
            zeros = TrailingZeroDigits(mpz_tdiv_ui(raw, BigInteger::SmallPow10(window)));
        }
        // Exact division is valid only without a remainder, which the tests above guarantee for
        // this power.
        mpz_divexact_ui(raw, raw, BigInteger::SmallPow10(zeros));
        scale_ -= zeros;
        bound -= static_cast<mp_bitcnt_t>(zeros);
        if (zeros < window || scale_ == 0 || bound == 0 || mpz_divisible_ui_p(raw, 10) == 0) {
            return;
        }
    }
}

void BigRational::LimitPrecision(int maxDigits) {
    if (scale_ <= maxDigits) {
        return;
    }
    // 0.9999999999999995 is held as 9999999999999995 at scale 16; one digit is cut, which gives
    // 10^15 at scale 15, equal to 1 but with its zeros kept.
    RoundHalfAwayFromZero(unscaledValue_.Raw(), scale_ - maxDigits);
    scale_ = maxDigits;
}

BigInteger BigRational::UnscaledAt(int decimals) const {
    if (decimals < scale_) {
        // Rounding works in place, so it is done on a copy and this value stays as it is.
        BigInteger rounded = unscaledValue_;
        RoundHalfAwayFromZero(rounded.Raw(), scale_ - decimals);
        return rounded;
    }
    return unscaledValue_.MultiplyByPow10(decimals - scale_);
}

int BigRational::CompareTo(const BigRational& other) const {
    int order = 0;
    // Only the side with the smaller scale is multiplied up, so no digit is lost: 1.5 against 1.50
    // compares 15 x 10 with 150 and gives 0.
    if (scale_ == other.scale_) {
        order = cmp(unscaledValue_.Raw(), other.unscaledValue_.Raw());
    } else if (scale_ < other.scale_) {
        order = cmp(unscaledValue_.MultiplyByPow10(other.scale_ - scale_).Raw(), other.unscaledValue_.Raw());
    } else {
        order = cmp(unscaledValue_.Raw(), other.unscaledValue_.MultiplyByPow10(scale_ - other.scale_).Raw());
    }
    // cmp promises only the sign of its result, so it is reduced to -1, 0 or 1.
    return (order > 0) - (order < 0);
}

std::size_t BigRational::GetHashCode() const {
    const std::size_t hash = unscaledValue_.Hash();
    return hash ^ (std::hash<int>{}(scale_) + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2));
}

std::string BigRational::ToString() const {
    // A negative scale has no digits after the point, so the multiplied-out integer is the whole
    // text.
    if (scale_ < 0) {
        return GetIntegerPart().ToString();
    }
    return WithSign(unscaledValue_, scale_);
}

std::string BigRational::ToString(std::string_view format) const {
    if (format.empty()) {
        return ToString();
    }
    // Lower-case letters work too. The cast matters because toupper is undefined for negative char
    // values.
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(format.front())));
    const std::string_view rest = format.substr(1);
    // Both letters give the same text, without group separators for N.
    if (letter == 'F' || letter == 'N') {
        return ToFixedString(Engine::InvariantParse::TryParseInt(rest).value_or(2));
    }
    if (letter == 'E') {
        return ToScientificString(Engine::InvariantParse::TryParseInt(rest).value_or(6));
    }
    return ToString();
}

std::string BigRational::ToFixedString(int decimals) const {
    // A negative count has no meaning here; it is read as none.
    decimals = std::max(decimals, 0);
    CheckScale(decimals);
    // 2.345 with 2 decimals is rounded to 235 and written "2.35". -0.004 is rounded to the integer
    // 0 before the sign is looked at, so it gives "0.00".
    return WithSign(UnscaledAt(decimals), decimals);
}

std::string BigRational::ToScientificString(int decimals) const {
    decimals = std::max(decimals, 0);
    std::string plain = ToString();
    const bool negative = !plain.empty() && plain.front() == '-';
    if (negative) {
        plain.erase(0, 1);
    }
    const auto point = plain.find('.');
    // Zeros are trimmed only behind a point; in a whole number such as 1200 they carry its size.
    if (point != std::string::npos) {
        while (plain.back() == '0') {
            plain.pop_back();
        }
        if (plain.back() == '.') {
            plain.pop_back();
        }
    }
    const auto pointAfterTrim = plain.find('.');
    std::string digits = plain;
    long long exponent = 0;
    if (pointAfterTrim != std::string::npos) {
        digits.erase(pointAfterTrim, 1);
        // The digits before the point, less one, give the exponent: 123.45 has its point at index
        // 3, so the exponent is 2.
        exponent = static_cast<long long>(pointAfterTrim) - 1;
    } else {
        exponent = static_cast<long long>(digits.size()) - 1;
    }
    std::string mantissa = digits.substr(0, 1) + "." + digits.substr(1);
    // The leading digit and the point take two characters. With 2 decimals, "1.2345" is cut to
    // "1.23", and 123.45 gives "1.23E2".
    const auto maxLength = static_cast<std::size_t>(decimals) + 2;
    if (mantissa.size() > maxLength) {
        mantissa.resize(maxLength);
    }
    return (negative ? "-" : "") + mantissa + "E" + std::to_string(exponent);
}

void BigRational::BeforeAssetStore() {
    unscaledValueStr = unscaledValue_.ToString();
    scaleSerialized = scale_;
}

void BigRational::AfterAssetRead() {
    // Both mirror fields are parsed and checked before either member is assigned, so an exception
    // leaves the value as it was.
    BigInteger value = BigInteger::Parse(unscaledValueStr);
    CheckScale(scaleSerialized);
    unscaledValue_ = std::move(value);
    scale_ = scaleSerialized;
}

BigRational BigRational::AddOrSubtract(const BigRational& a, const BigRational& b, bool subtract) {
    const auto combine = subtract ? mpz_sub : mpz_add;
    BigRational result;
    const mpz_ptr out = result.unscaledValue_.Raw().get_mpz_t();
    const mpz_srcptr left = a.unscaledValue_.Raw().get_mpz_t();
    const mpz_srcptr right = b.unscaledValue_.Raw().get_mpz_t();
    if (a.scale_ == b.scale_) {
        combine(out, left, right);
    } else if (a.scale_ < b.scale_) {
        BigInteger::MultiplyByPow10(out, left, b.scale_ - a.scale_);
        combine(out, out, right);
    } else {
        // The scaled right operand goes into the result first, but combine still gets left before
        // right, as subtraction needs. 1.25 - 0.5 is 125 - 50 = 75 at scale 2, so 0.75.
        BigInteger::MultiplyByPow10(out, right, a.scale_ - b.scale_);
        combine(out, left, out);
    }
    result.scale_ = std::max(a.scale_, b.scale_);
    result.ToNormalForm();
    return result;
}

BigRational operator+(const BigRational& a, const BigRational& b) {
    return BigRational::AddOrSubtract(a, b, false);
}

BigRational operator-(const BigRational& a, const BigRational& b) {
    return BigRational::AddOrSubtract(a, b, true);
}

BigRational operator*(const BigRational& a, const BigRational& b) {
    BigRational result;
    mpz_mul(result.unscaledValue_.Raw().get_mpz_t(), a.unscaledValue_.Raw().get_mpz_t(),
            b.unscaledValue_.Raw().get_mpz_t());
    // Scales add up: 1.5 x 0.25 is 15 x 25 = 375 at scale 3. Two operands of 15 digits reach scale
    // 30, which ToNormalForm rounds back to 15.
    result.scale_ = a.scale_ + b.scale_;
    result.ToNormalForm();
    return result;
}

BigRational operator/(const BigRational& a, const BigRational& b) {
    if (b.unscaledValue_.IsZero()) {
        throw DivideByZeroError();
    }
    // (a.u x 10^(b.scale + 15)) / (b.u x 10^a.scale), with the common power of ten
    // taken out of both sides: the truncated quotient is the same.
    const int shift = b.scale_ + BigRational::kPrecision - a.scale_;
    BigRational result;
    const mpz_ptr out = result.unscaledValue_.Raw().get_mpz_t();
    if (shift > 0) {
        BigInteger::MultiplyByPow10(out, a.unscaledValue_.Raw().get_mpz_t(), shift);
        mpz_tdiv_q(out, out, b.unscaledValue_.Raw().get_mpz_t());
    } else if (shift == 0) {
        mpz_tdiv_q(out, a.unscaledValue_.Raw().get_mpz_t(), b.unscaledValue_.Raw().get_mpz_t());
    } else {
        mpz_class divisor;
        BigInteger::MultiplyByPow10(divisor.get_mpz_t(), b.unscaledValue_.Raw().get_mpz_t(), -shift);
        mpz_tdiv_q(out, a.unscaledValue_.Raw().get_mpz_t(), divisor.get_mpz_t());
    }
    result.scale_ = BigRational::kPrecision;
    // The scale is at most 15 already, so stripping zeros is enough and LimitPrecision would
    // change nothing.
    result.Normalize();
    return result;
}

BigRational operator*(const BigRational& a, int b) {
    return a * static_cast<long>(b);
}

BigRational operator*(const BigRational& a, long b) {
    BigRational result;
    mpz_mul_si(result.unscaledValue_.Raw().get_mpz_t(), a.unscaledValue_.Raw().get_mpz_t(), b);
    result.scale_ = a.scale_;
    result.ToNormalForm();
    return result;
}

BigRational operator*(const BigRational& a, double b) {
    // Tested before the conversion, whose own error would carry a different message; the other
    // double operators do the same.
    if (!IsFinite(b)) {
        throw OverflowError("Cannot multiply by NaN or Infinity.");
    }
    return a * BigRational(b);
}

BigRational operator*(double a, const BigRational& b) {
    if (!IsFinite(a)) {
        throw OverflowError("Cannot multiply NaN or Infinity by BigDecimal.");
    }
    return BigRational(a) * b;
}

BigRational operator/(const BigRational& a, double b) {
    if (!IsFinite(b)) {
        throw OverflowError("Cannot divide by NaN or Infinity.");
    }
    if (b == 0.0) {
        throw DivideByZeroError();
    }
    // The conversion rounds to 15 digits, so a tiny nonzero divisor such as 1E-20 becomes zero and
    // this division throws DivideByZeroError as well.
    return a / BigRational(b);
}

BigRational operator/(double a, const BigRational& b) {
    if (b.unscaledValue_.IsZero()) {
        throw DivideByZeroError();
    }
    if (!IsFinite(a)) {
        throw OverflowError("Cannot divide NaN or Infinity by BigDecimal.");
    }
    return BigRational(a) / b;
}

} // namespace Quelt
