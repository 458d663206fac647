#pragma once

#include "engine/numeric/FormatArgument.hpp"

#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine::InvariantFormat {

// Composite formatting independent of the device's culture: "." point, "," groups,
// "-" minus. A pattern holds items "{index[,alignment][:format]}" and "{{", "}}" for
// braces. Formats:
// - none: integers in full, doubles and floats in their shortest round-trip text,
//   texts as they are;
// - "D<n>" on integers: at least n digits, zero-padded after the sign ("{0:D2}" of 5 is "05");
// - custom patterns of "0" (a digit always written), "#" (a digit written when
//   significant), "." and "," (groups of three in the integer part), with other
//   characters copied around them: "{0:0.00}", "{0:0.}", "{0:#,##0}". The value is
//   rounded half away from zero to the pattern's digits; a double is first rounded to
//   15 significant digits, a float to 7, so 1500.75 gives "1501" with "0." and the
//   float 1.005 gives "1.01" with "0.00". A result of all zeros has no sign.
// A malformed pattern, an index without an argument or "D" on a non-integer raises
// FormatError.
std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

template <typename... Args> std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, {FormatArgument(args)...});
}

// One value with one format (the part after ":" in an item).
std::string FormatValue(const FormatArgument& value, std::string_view format);

} // namespace Engine::InvariantFormat
