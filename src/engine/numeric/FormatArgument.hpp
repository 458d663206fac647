/*
 * Wraps a single value for formatting: converting constructors store it in a variant, and Get
 * hands that variant to the formatter, which picks its path by the alternative held.
 */
#pragma once

#include "engine/numeric/BigInteger.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Engine {

// One value handed to InvariantFormat::Format: an integer of any width, a double,
// a float or a text.
class FormatArgument {
public:
    using Value = std::variant<std::int64_t, BigInteger, double, float, std::string>;

    // bool and char are kept out of this integer constructor; other integer types convert
    // implicitly.
    template <typename Integer>
    requires(std::is_integral_v<Integer> && !std::is_same_v<Integer, bool> && !std::is_same_v<Integer, char>)
        FormatArgument(Integer value) {
        // An unsigned 64-bit value can exceed the int64 range and would turn negative there, so it
        // goes to BigInteger; a uint32 still fits the int64 branch.
        if constexpr (std::is_unsigned_v<Integer> && sizeof(Integer) >= sizeof(std::int64_t)) {
            value_ = BigInteger(mpz_class(static_cast<unsigned long>(value)));
        } else {
            value_ = static_cast<std::int64_t>(value);
        }
    }
    FormatArgument(const BigInteger& value) : value_(value) {}
    FormatArgument(double value) : value_(value) {}
    FormatArgument(float value) : value_(value) {}
    FormatArgument(std::string_view value) : value_(std::string(value)) {}
    FormatArgument(const std::string& value) : value_(value) {}
    // A null pointer becomes an empty text, because building a std::string from null is undefined.
    FormatArgument(const char* value) : value_(std::string(value == nullptr ? "" : value)) {}

    const Value& Get() const { return value_; }

private:
    Value value_;
};

} // namespace Engine
