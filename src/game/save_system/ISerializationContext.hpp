#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Quelt::SaveSystem {

// Where a save is stored: one value that is written whole, read whole and cleared.
template <class T> class ISerializationContext {
public:
    virtual ~ISerializationContext() = default;

    // True when the value was stored.
    virtual bool Save(const T& objectToSave) = 0;
    // None when nothing is stored.
    virtual std::optional<T> Load() = 0;
    virtual void Clear() = 0;

    // The name of the place the value is stored under (a preference key, a file path), for messages.
    virtual std::string Location() const = 0;
    // A context of the same kind whose place is this one's name with the suffix appended.
    virtual std::unique_ptr<ISerializationContext> CreateSibling(std::string_view suffix) const = 0;
};

} // namespace Quelt::SaveSystem
