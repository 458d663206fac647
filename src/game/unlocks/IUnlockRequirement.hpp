#pragma once

#include <optional>
#include <string>

namespace Quelt {

class Gameplay;

// One condition for a job, an education or a business to open up. Lists of them are built
// fresh by the rules object each time availability is asked; an item is available when every
// requirement of its list is met.
class IUnlockRequirement {
public:
    virtual ~IUnlockRequirement() = default;

    virtual bool IsMet(Gameplay& gameplay) const = 0;
    // The short text of the notice shown when something still locked is tapped.
    virtual std::string GetNotificationText() const = 0;
    // The line on the item's requirement list; none when the requirement has no line.
    virtual std::optional<std::string> GetListItemText() const = 0;
};

} // namespace Quelt
