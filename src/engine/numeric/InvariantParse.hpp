#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine::InvariantParse {

// Number reading independent of the device's culture: "." point, "," group separator.

// White space around an optional leading sign and digits. ParseInt throws FormatError
// for other text and OverflowError beyond the 32-bit range; TryParseInt gives no value
// for either and never throws, whatever the text.
int ParseInt(std::string_view text);
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);

// White space, a leading sign, "," group separators, a "." point and an exponent.
// ParseDouble throws FormatError; values beyond the range become infinities.
double ParseDouble(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

} // namespace Engine::InvariantParse
