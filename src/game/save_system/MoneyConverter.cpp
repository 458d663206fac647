/*
 * Splits an amount into unscaled digits, kept as text, and an integer scale, and joins the two
 * again on reading.
 */
#include "game/save_system/MoneyConverter.hpp"

namespace Quelt::SaveSystem {

using Engine::JsonObject;
using Engine::JsonValue;

JsonValue MoneyConverter::Write(const std::optional<BigRational>& value) {
    if (!value) {
        return JsonValue();
    }
    JsonObject money;
    money.Set("unscaledValueStr", value->UnscaledValue().ToString());
    money.Set("scale", value->Scale());
    return JsonValue(std::move(money));
}

BigRational MoneyConverter::Read(const JsonValue& token) {
    const JsonValue* digits = token.Find("unscaledValueStr");
    const JsonValue* scale = token.Find("scale");
    // One missing key is enough for zero, so digits are never combined with a guessed scale.
    if (!digits || !scale) {
        return BigRational();
    }
    return BigRational(digits->ToText(), scale->ToInteger<int>());
}

} // namespace Quelt::SaveSystem
