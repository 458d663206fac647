#pragma once

#include "engine/numeric/BigInteger.hpp"
#include "engine/numeric/Decimal.hpp"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quelt {

// The money number: an exact decimal of any size, UnscaledValue / 10^Scale. Every
// value made by a constructor or an operation is in normal form (zero at scale 0, no
// trailing zero digits after the point) and keeps at most 15 digits after the point,
// rounding half away from zero; division keeps 15 digits, cut toward zero. A value
// type: where a value may be absent, std::optional<BigRational> stands for it.
//
// Errors: ArgumentNullError, DivideByZeroError, OverflowError and FormatError (see
// MoneyErrors.hpp).
class BigRational {
public:
    // Digits kept after the point by every constructor and by division.
    static constexpr int kPrecision = 15;
    // The largest scale, either way, that a setter, a constructor or the stored mirror
    // accepts; beyond it the powers of ten involved would be unbounded.
    static constexpr int kScaleLimit = 4096;

    // Zero; the only constructor that skips the normal form.
    BigRational() = default;
    BigRational(int value) : unscaledValue_(value) {}
    BigRational(long value) : unscaledValue_(value) {}
    BigRational(long long value) : unscaledValue_(value) {}
    BigRational(Engine::BigInteger value) : unscaledValue_(std::move(value)) {}
    // The decimal number a text denotes, invariant culture: white space, a leading or
    // trailing sign, "," group separators, one "." and an exponent ("1.6E-05").
    // Empty or blank text: ArgumentNullError "value"; malformed text: FormatError;
    // an exponent beyond a few thousand digits: OverflowError.
    explicit BigRational(std::string_view value);
    explicit BigRational(const char* value);
    // Plain integer digits (white space and a leading sign allowed) at a scale.
    BigRational(std::string_view unscaledDigits, int scale);
    BigRational(const char* unscaledDigits, int scale)
        : BigRational(std::string_view(NotNull(unscaledDigits)), scale) {}
    BigRational(Engine::BigInteger unscaledValue, int scale);
    BigRational(long long unscaledValue, int scale) : BigRational(Engine::BigInteger(unscaledValue), scale) {}
    // Exact: the decimal's integer and scale.
    explicit BigRational(const Engine::Decimal& value);
    // The double's shortest round-trip text, so 0.1 becomes exactly 0.1. NaN or an
    // infinity: OverflowError "Cannot convert NaN or Infinity to BigDecimal.".
    explicit BigRational(double value);

    const Engine::BigInteger& UnscaledValue() const { return unscaledValue_; }
    // Sets the field as given, without the normal form.
    void SetUnscaledValue(Engine::BigInteger value) { unscaledValue_ = std::move(value); }
    int Scale() const { return scale_; }
    // Sets the field as given, without the normal form; OverflowError beyond kScaleLimit.
    void SetScale(int scale);

    // The integer part converted; the fraction is dropped (-2.75 gives -2).
    explicit operator double() const { return GetIntegerPart().ToDouble(); }
    explicit operator float() const { return GetIntegerPart().ToFloat(); }
    // The value with 28 digits after the point, rounded to what the decimal holds.
    explicit operator Engine::Decimal() const;

    // UnscaledValue / 10^Scale, truncated toward zero.
    Engine::BigInteger GetIntegerPart() const;

    // -1, 0 or 1 by value; an absent other gives 1.
    int CompareTo(const BigRational& other) const;
    int CompareTo(const std::optional<BigRational>& other) const { return other ? CompareTo(*other) : 1; }
    bool Equals(const BigRational& other) const { return CompareTo(other) == 0; }
    bool Equals(const std::optional<BigRational>& other) const { return other && Equals(*other); }
    // Ties give the first argument.
    static BigRational Min(const BigRational& a, const BigRational& b) { return a <= b ? a : b; }
    static BigRational Max(const BigRational& a, const BigRational& b) { return a < b ? b : a; }
    // The hash of the pair (UnscaledValue, Scale): equal values held at different
    // scales hash differently.
    std::size_t GetHashCode() const;

    // Plain form: "12.34", "0.005", "-5", "0".
    std::string ToString() const;
    // "F<n>" and "N<n>": fixed with n digits (2 when n is missing or not an integer);
    // "E<n>": scientific (default 6); empty or any other letter: plain form.
    std::string ToString(std::string_view format) const;
    // Exactly that many digits after the point, rounded half away from zero; a value
    // that rounds to zero has no sign. With 0 digits no point is written.
    std::string ToFixedString(int decimals) const;
    // The leading digits with a point after the first, cut (not rounded) to at most
    // decimals digits after it, then "E" and the exponent: 12345 gives "1.2345E4".
    std::string ToScientificString(int decimals) const;

    // Mirror of the value in authored configuration assets.
    std::string unscaledValueStr;
    int scaleSerialized = 0;
    // Called before the asset writer stores the object: fills the mirror fields.
    void BeforeAssetStore();
    // Called after the asset reader has filled the mirror fields: takes the value from
    // them exactly as stored, with no normal form. FormatError for a malformed digit
    // text, OverflowError for a scale beyond kScaleLimit.
    void AfterAssetRead();

    friend BigRational operator+(const BigRational& a, const BigRational& b);
    friend BigRational operator-(const BigRational& a, const BigRational& b);
    friend BigRational operator*(const BigRational& a, const BigRational& b);
    // Cut after 15 digits; DivideByZeroError for a zero divisor.
    friend BigRational operator/(const BigRational& a, const BigRational& b);

    friend BigRational operator*(const BigRational& a, int b);
    friend BigRational operator*(int a, const BigRational& b) { return b * a; }
    friend BigRational operator*(const BigRational& a, long b);
    friend BigRational operator*(long a, const BigRational& b) { return b * a; }
    friend BigRational operator/(const BigRational& a, int b) { return a / BigRational(b); }
    friend BigRational operator/(const BigRational& a, long b) { return a / BigRational(b); }

    friend BigRational operator*(const BigRational& a, const Engine::Decimal& b) { return a * BigRational(b); }
    friend BigRational operator*(const Engine::Decimal& a, const BigRational& b) { return BigRational(a) * b; }
    friend BigRational operator/(const BigRational& a, const Engine::Decimal& b) { return a / BigRational(b); }
    friend BigRational operator/(const Engine::Decimal& a, const BigRational& b) { return BigRational(a) / b; }

    // NaN or an infinity: OverflowError "Cannot multiply by NaN or Infinity." (double on
    // the right) or "Cannot multiply NaN or Infinity by BigDecimal." (on the left).
    friend BigRational operator*(const BigRational& a, double b);
    friend BigRational operator*(double a, const BigRational& b);
    // a / double: OverflowError "Cannot divide by NaN or Infinity.", then
    // DivideByZeroError for 0. double / b: DivideByZeroError for a zero b, then
    // OverflowError "Cannot divide NaN or Infinity by BigDecimal.".
    friend BigRational operator/(const BigRational& a, double b);
    friend BigRational operator/(double a, const BigRational& b);

    BigRational& operator+=(const BigRational& other) { return *this = *this + other; }
    BigRational& operator-=(const BigRational& other) { return *this = *this - other; }
    BigRational& operator*=(const BigRational& other) { return *this = *this * other; }
    BigRational& operator/=(const BigRational& other) { return *this = *this / other; }

    // By value: 1.50 equals 1.5.
    friend bool operator==(const BigRational& a, const BigRational& b) { return a.CompareTo(b) == 0; }
    friend std::weak_ordering operator<=>(const BigRational& a, const BigRational& b) { return a.CompareTo(b) <=> 0; }

private:
    static BigRational AddOrSubtract(const BigRational& a, const BigRational& b, bool subtract);
    static const char* NotNull(const char* text);
    // Zero gets scale 0; trailing zero digits after the point are dropped; a negative
    // scale is multiplied out.
    void Normalize();
    // More than maxDigits after the point are rounded half away from zero to maxDigits.
    // A carry into trailing zeros, or a result of zero, keeps the scale maxDigits.
    void LimitPrecision(int maxDigits);
    void ToNormalForm() {
        Normalize();
        LimitPrecision(kPrecision);
    }
    // The unscaled value brought to the given number of digits after the point,
    // rounding half away from zero when it has more.
    Engine::BigInteger UnscaledAt(int decimals) const;

    Engine::BigInteger unscaledValue_;
    int scale_ = 0;
};

} // namespace Quelt

template <> struct std::hash<Quelt::BigRational> {
    std::size_t operator()(const Quelt::BigRational& value) const noexcept { return value.GetHashCode(); }
};
