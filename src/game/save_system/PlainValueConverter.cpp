/*
 * Converts decimals, big integers and date-times by way of their text. Numbers are written as
 * literals made from their own digits, so writing does not round them through a floating type. The
 * readers try the accepted token kinds in turn and end in a JsonError when none fits.
 */
#include "game/save_system/PlainValueConverter.hpp"

#include <string>

namespace Quelt::SaveSystem {

using Engine::JsonError;
using Engine::JsonValue;

JsonValue PlainValueConverter::Write(const Engine::Decimal& value) {
    std::string text = value.ToString();
    // A whole 7 becomes 7.0, while 1.50 already has its point and stays as it is.
    if (text.find('.') == std::string::npos) {
        text += ".0";
    }
    return JsonValue::NumberFromLiteral(text);
}

JsonValue PlainValueConverter::Write(const Engine::BigInteger& value) {
    return JsonValue::NumberFromLiteral(value.ToString());
}

JsonValue PlainValueConverter::Write(const Engine::DateTime& value) {
    return JsonValue(value.ToIsoString());
}

Engine::Decimal PlainValueConverter::ReadDecimal(const JsonValue& token) {
    if (token.IsBool()) {
        return Engine::Decimal(token.AsBool() ? 1 : 0);
    }
    if (!token.IsNumber() && !token.IsString()) {
        throw JsonError(std::string("Cannot convert JSON ") + Engine::ToString(token.Kind()) + " to a decimal");
    }
    const std::string text = token.ToText();
    // A value such as 1e-7 takes this way, so digits beyond the precision of a double are lost;
    // text without an exponent is parsed directly below.
    if (text.find_first_of("eE") != std::string::npos) {
        return Engine::Decimal::FromDouble(token.ToDouble());
    }
    if (const std::optional<Engine::Decimal> value = Engine::Decimal::TryParse(text)) {
        return *value;
    }
    throw JsonError("Cannot convert JSON " + token.Dump() + " to a decimal");
}

Engine::BigInteger PlainValueConverter::ReadBigInteger(const JsonValue& token) {
    if (token.IsBool()) {
        return Engine::BigInteger(token.AsBool() ? 1 : 0);
    }
    // A fraction such as 2.5 is not an integer token and reaches the throw below instead of being
    // truncated.
    if (token.IsInteger() || token.IsString()) {
        if (const std::optional<Engine::BigInteger> value = Engine::BigInteger::TryParse(token.ToText())) {
            return *value;
        }
    }
    throw JsonError("Cannot convert JSON " + token.Dump() + " to an integer");
}

Engine::DateTime PlainValueConverter::ReadDateTime(const JsonValue& token) {
    if (token.IsString()) {
        if (const std::optional<Engine::DateTime> value = Engine::DateTime::TryParseIso(token.AsString())) {
            return *value;
        }
    }
    throw JsonError("Cannot convert JSON " + token.Dump() + " to a date and time");
}

} // namespace Quelt::SaveSystem
