#include "engine/numeric/NumberScanner.hpp"

#include <charconv>
#include <limits>

namespace Engine {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Holds a view, so the text must outlive the cursor. Peek gives a NUL at the end, which lets
// callers test a character without a bounds check; AtEnd is what tells the end from a real NUL in
// the text.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}
    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    void Advance() { ++pos_; }
    std::size_t Position() const { return pos_; }
    void Reset(std::size_t pos) { pos_ = pos; }
    void SkipWhiteSpace() {
        while (!AtEnd() && IsNumberWhiteSpace(Peek())) {
            Advance();
        }
    }
    // Consumes a "+" or "-" and reports whether one was there.
    bool TakeSign(bool& negative) {
        if (Peek() == '+' || Peek() == '-') {
            negative = Peek() == '-';
            Advance();
            return true;
        }
        return false;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Reads "E", an optional sign and digits. Without digits nothing is consumed.
void ScanExponent(Cursor& cursor, ScannedNumber& number) {
    const std::size_t start = cursor.Position();
    cursor.Advance();
    bool negative = false;
    cursor.TakeSign(negative);
    if (!IsDigit(cursor.Peek())) {
        // Going back to the "E" leaves it unread, so ScanNumber finds text left over and refuses
        // input such as "5e+".
        cursor.Reset(start);
        return;
    }
    std::int64_t value = 0;
    while (IsDigit(cursor.Peek())) {
        // Accumulation stops once the limit is reached, so value can't overflow, but the remaining
        // digits are still consumed. The clamp below removes any overshoot from the last step.
        if (value < ScannedNumber::kExponentLimit) {
            value = value * 10 + (cursor.Peek() - '0');
        }
        cursor.Advance();
    }
    if (value > ScannedNumber::kExponentLimit) {
        value = ScannedNumber::kExponentLimit;
    }
    number.exponent = negative ? -value : value;
}

template <typename Real> Real ToReal(const ScannedNumber& number) {
    // A scanned zero has no digits, and from_chars could not read a text that starts with "e".
    if (number.IsZero()) {
        return Real(0);
    }
    const std::string text = number.digits + "e" + std::to_string(number.Power());
    Real value = 0;
    // Parses straight into the target type, so a float is rounded once and not by way of double.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // The position of the leading digit tells overflow from underflow.
        const std::int64_t leadingExponent = static_cast<std::int64_t>(number.digits.size()) + number.Power();
        value = leadingExponent > 0 ? std::numeric_limits<Real>::infinity() : Real(0);
    }
    return number.negative ? -value : value;
}

} // namespace

double ToDouble(const ScannedNumber& number) {
    return ToReal<double>(number);
}

float ToFloat(const ScannedNumber& number) {
    return ToReal<float>(number);
}

std::optional<ScannedNumber> ScanNumber(std::string_view text, NumberStyles styles) {
    Cursor cursor(text);
    ScannedNumber number;
    bool hasSign = false;

    if (HasStyle(styles, NumberStyles::AllowLeadingWhite)) {
        cursor.SkipWhiteSpace();
    }
    if (HasStyle(styles, NumberStyles::AllowLeadingSign)) {
        hasSign = cursor.TakeSign(number.negative);
    }

    // Kept apart from the stored digits because leading zeros are not stored: "0" is a valid
    // number with an empty digit string.
    bool hasDigits = false;
    bool hasPoint = false;
    while (!cursor.AtEnd()) {
        const char c = cursor.Peek();
        if (IsDigit(c)) {
            hasDigits = true;
            if (c != '0' || !number.digits.empty()) {
                number.digits.push_back(c);
            }
            // Counts zeros that were not stored as well: "0.05" keeps "5" with two fraction
            // digits.
            if (hasPoint) {
                ++number.fractionDigits;
            }
        } else if (c == '.' && !hasPoint && HasStyle(styles, NumberStyles::AllowDecimalPoint)) {
            hasPoint = true;
        } else if (c == ',' && hasDigits && !hasPoint && HasStyle(styles, NumberStyles::AllowThousands)) {
            // A group separator carries no value.
        } else {
            break;
        }
        cursor.Advance();
    }
    if (!hasDigits) {
        return std::nullopt;
    }

    if ((cursor.Peek() == 'E' || cursor.Peek() == 'e') && HasStyle(styles, NumberStyles::AllowExponent)) {
        ScanExponent(cursor, number);
    }

    if (HasStyle(styles, NumberStyles::AllowTrailingWhite)) {
        cursor.SkipWhiteSpace();
    }
    // A trailing sign is taken only when there was no leading one: "5-" is -5, while "-5-" leaves
    // its last character unread and fails below.
    if (!hasSign && HasStyle(styles, NumberStyles::AllowTrailingSign) && cursor.TakeSign(number.negative)) {
        if (HasStyle(styles, NumberStyles::AllowTrailingWhite)) {
            cursor.SkipWhiteSpace();
        }
    }
    if (!cursor.AtEnd()) {
        return std::nullopt;
    }
    // Zero has no sign, so "-0" and "0" scan alike.
    if (number.digits.empty()) {
        number.negative = false;
    }
    return number;
}

} // namespace Engine
