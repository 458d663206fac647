#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// The error kinds of the number types. Each derives from the standard exception
// that fits it, so callers may catch either the exact kind or the general one.

// An operand or argument that must be present was absent (or an empty text).
class ArgumentNullError : public std::invalid_argument {
public:
    explicit ArgumentNullError(std::string paramName)
        : std::invalid_argument("Value cannot be null. (Parameter '" + paramName + "')"),
          paramName_(std::move(paramName)) {}
    const std::string& ParamName() const noexcept { return paramName_; }

private:
    std::string paramName_;
};

// Division (or remainder) by zero.
class DivideByZeroError : public std::domain_error {
public:
    DivideByZeroError() : std::domain_error("Attempted to divide by zero.") {}
};

// A value that does not fit the target type, or a NaN or infinity where a finite
// number is needed.
class OverflowError : public std::overflow_error {
public:
    explicit OverflowError(const std::string& message) : std::overflow_error(message) {}
};

// A text that is not a number of the expected form.
class FormatError : public std::invalid_argument {
public:
    explicit FormatError(const std::string& message = "The input string was not in a correct format.")
        : std::invalid_argument(message) {}
};

} // namespace Engine
