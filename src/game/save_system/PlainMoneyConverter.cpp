/*
 * Writes an amount with its digits as a JSON number rather than as text, and leaves the digits to
 * PlainValueConverter in both directions.
 */
#include "game/save_system/PlainMoneyConverter.hpp"

#include "game/save_system/PlainValueConverter.hpp"

namespace Quelt::SaveSystem {

using Engine::JsonObject;
using Engine::JsonValue;

JsonValue PlainMoneyConverter::Write(const BigRational& value) {
    JsonObject money;
    money.Set("UnscaledValue", PlainValueConverter::Write(value.UnscaledValue()));
    money.Set("Scale", value.Scale());
    return JsonValue(std::move(money));
}

BigRational PlainMoneyConverter::Read(const JsonValue& token) {
    const JsonObject& money = token.AsObject();
    const JsonValue* digits = money.FindIgnoreCase("UnscaledValue");
    const JsonValue* scale = money.FindIgnoreCase("Scale");
    // Each part has its own default: {"UnscaledValue": 150} reads as 150 with scale 0.
    return BigRational(digits ? PlainValueConverter::ReadBigInteger(*digits) : Engine::BigInteger(),
                       scale ? scale->ToInteger<int>() : 0);
}

} // namespace Quelt::SaveSystem
