#pragma once

#include "engine/json/JsonValue.hpp"
#include "engine/numeric/BigInteger.hpp"
#include "engine/numeric/Decimal.hpp"
#include "engine/time/DateTime.hpp"

#include <concepts>
#include <type_traits>

namespace Quelt::SaveSystem {

// The JSON forms of the plain values a save holds: booleans, numbers of every kind (an integer of any
// size among them) and UTC date-times as ISO 8601 text. Reading converts generally: a number to any
// number type, a numeric text to its number, true and false to 1 and 0. Null and anything that cannot
// be converted are Engine::JsonErrors, so the member being read keeps its value.
class PlainValueConverter {
public:
    static Engine::JsonValue Write(bool value) { return Engine::JsonValue(value); }
    template <std::integral T>
    requires(!std::same_as<T, bool>) static Engine::JsonValue Write(T value) { return Engine::JsonValue(value); }
    static Engine::JsonValue Write(float value) { return Engine::JsonValue(value); }
    static Engine::JsonValue Write(double value) { return Engine::JsonValue(value); }
    // All digits of the scale: 1.50 is written 1.50, and a whole decimal keeps a ".0".
    static Engine::JsonValue Write(const Engine::Decimal& value);
    static Engine::JsonValue Write(const Engine::BigInteger& value);
    // "yyyy-MM-ddTHH:mm:ss.fffffffZ".
    static Engine::JsonValue Write(const Engine::DateTime& value);

    template <class T> static T Read(const Engine::JsonValue& token) {
        if constexpr (std::same_as<T, Engine::Decimal>) {
            return ReadDecimal(token);
        } else if constexpr (std::same_as<T, Engine::BigInteger>) {
            return ReadBigInteger(token);
        } else if constexpr (std::same_as<T, Engine::DateTime>) {
            return ReadDateTime(token);
        } else {
            static_assert(std::is_arithmetic_v<T>, "no plain JSON form for this type");
            return token.Get<T>();
        }
    }

    // A number literal or numeric text; one with an exponent passes through a double.
    static Engine::Decimal ReadDecimal(const Engine::JsonValue& token);
    // Exact digits of an integer literal or of integer text.
    static Engine::BigInteger ReadBigInteger(const Engine::JsonValue& token);
    // ISO 8601 text in UTC.
    static Engine::DateTime ReadDateTime(const Engine::JsonValue& token);
};

} // namespace Quelt::SaveSystem
