#pragma once

#include "engine/numeric/BigInteger.hpp"
#include "game/money/BigRational.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace Quelt {

// Lets a view poll the values it shows once a frame and redraw only when one of them changed.
// Each check reports at most one changed value (and remembers only that one), so a change of k
// values is reported by k successive checks.
class DataChangeTracker {
public:
    // A boxed value: empty, a flag, a number, a text, money or an object's identity. Values
    // compare by value; identities by address.
    class Value {
    public:
        Value() = default;
        Value(bool value) : data(value) {}
        Value(int value) : data(value) {}
        Value(std::int64_t value) : data(value) {}
        Value(float value) : data(value) {}
        Value(double value) : data(value) {}
        Value(std::string value) : data(std::move(value)) {}
        Value(BigRational value) : data(std::move(value)) {}
        Value(Engine::BigInteger value) : data(std::move(value)) {}
        // An object reference: none is the empty value.
        template <class T> Value(const T* identity) {
            if (identity != nullptr) {
                data = static_cast<const void*>(identity);
            }
        }

        bool IsEmpty() const { return std::holds_alternative<std::monostate>(data); }
        bool operator==(const Value& other) const { return data == other.data; }

    private:
        std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, BigRational,
                     Engine::BigInteger, const void*>
            data;
    };
    using Getter = std::function<Value()>;

    explicit DataChangeTracker(std::vector<Getter> getters);

    const std::vector<Getter>& DataGetters() const { return dataGetters; }
    // Fills the array (one entry per producer) with the producers' current values.
    void GetCurrentValues(std::vector<Value>& values) const;
    // True when a value differs from the one last remembered; remembers that value only.
    bool CheckChanged();

private:
    std::vector<Getter> dataGetters;
    std::vector<Value> currentDataValues;
    std::vector<Value> lastDataValues;
};

} // namespace Quelt
