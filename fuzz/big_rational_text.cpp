// Feeds arbitrary text to the money number's text constructor and, when it is
// accepted, checks that its text forms read back to the same value and that the
// operations on it neither crash nor break the normal form.
#include "engine/numeric/Decimal.hpp"
#include "engine/numeric/InvariantParse.hpp"
#include "game/money/BigRational.hpp"
#include "game/money/MoneyErrors.hpp"
#include "game/money/MoneyString.hpp"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

using Quelt::BigRational;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

std::optional<BigRational> Read(std::string_view text) {
    try {
        return BigRational(text);
    } catch (const Quelt::FormatError&) {
    } catch (const Quelt::OverflowError&) {
    } catch (const Quelt::ArgumentNullError&) {
    }
    return std::nullopt;
}

// Within 15 digits after the point; trailing zeros only at scale 15 after a carry.
void CheckNormalForm(const BigRational& value) {
    Check(value.Scale() >= 0 && value.Scale() <= BigRational::kPrecision);
    if (value.Scale() > 0 && value.Scale() < BigRational::kPrecision) {
        Check(!value.UnscaledValue().IsDivisibleBy(10UL));
    }
}

void Exercise(const BigRational& value) {
    CheckNormalForm(value);
    const auto again = Read(value.ToString());
    Check(again.has_value() && *again == value);
    static_cast<void>(value.ToFixedString(2));
    static_cast<void>(value.ToScientificString(6));
    static_cast<void>(Quelt::GetMoneyString(value, true, true));
    static_cast<void>(static_cast<double>(value));
    static_cast<void>(static_cast<float>(value));
    try {
        static_cast<void>(static_cast<Engine::Decimal>(value));
    } catch (const Quelt::OverflowError&) {
    }
    const BigRational sum = value + value;
    CheckNormalForm(sum);
    Check(sum - value == value);
    CheckNormalForm(value * value);
    if (!value.UnscaledValue().IsZero()) {
        CheckNormalForm(BigRational(1) / value);
        Check(value / value == BigRational(1));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto value = Read(text)) {
        Exercise(*value);
    }
    static_cast<void>(Engine::Decimal::TryParse(text));
    static_cast<void>(Engine::InvariantParse::TryParseInt(text));
    static_cast<void>(Engine::InvariantParse::TryParseDouble(text));
    return 0;
}
