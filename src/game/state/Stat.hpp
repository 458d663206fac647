#pragma once

#include <memory>
#include <utility>

namespace Quelt {

// One value in a shared box. Copies of a Stat share the box: `SetValue` changes it for every
// holder, while assigning a plain value puts a new box in this Stat only, so another holder of
// the old box keeps the old value. Raises no change event.
template <typename T> class Stat {
public:
    Stat() : box(std::make_shared<T>()) {}
    Stat(T value) : box(std::make_shared<T>(std::move(value))) {}

    Stat& operator=(T value) {
        box = std::make_shared<T>(std::move(value));
        return *this;
    }

    const T& Value() const { return *box; }
    void SetValue(T value) { *box = std::move(value); }
    operator const T&() const { return *box; }

    // Whether both hold the very same box.
    bool SharesBoxWith(const Stat& other) const { return box == other.box; }

private:
    std::shared_ptr<T> box;
};

} // namespace Quelt
