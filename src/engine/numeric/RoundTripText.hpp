#pragma once

#include <string>

namespace Engine {

// The shortest invariant text that reads back to the same double (at most 17
// significant digits): plain digits while the point lies no further right of the
// first digit than 15 places (or the number of digits, when more) and no more than
// 4 places to the left of it, scientific otherwise with
// "E", a sign and at least two exponent digits. So 0.1 gives "0.1", 1e20 "1E+20",
// 0.00001 "1E-05" and 0.0001 "0.0001". NaN and the infinities give "NaN",
// "Infinity" and "-Infinity".
std::string RoundTripText(double value);

// The same for a float, shortest among floats (scientific beyond 7 digits).
std::string RoundTripText(float value);

} // namespace Engine
