#pragma once

#include <stdexcept>

namespace Engine {

// Raised for text that is not valid JSON, for a value read as a kind it does not hold, and for a
// conversion that cannot be made (null to a number, a number outside the target type's range).
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Engine
