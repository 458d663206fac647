#pragma once

#include <string>

namespace Quelt {

// How one offered task measures its progress. Each task owns its own object, made fresh from its
// template or restored from the save document.
class ITaskImplementation {
public:
    virtual ~ITaskImplementation() = default;

    // The kind's type word, as "work_x_times"; also the "Type" member of its saved record.
    virtual std::string Type() const = 0;
    // Nominally 0 to 1; counting kinds may report more than 1.
    virtual float Progress() const = 0;
    virtual bool Completed() const = 0;
    // Completes the task at once (debug panel, a watched advertisement).
    virtual void ForceComplete() = 0;
};

} // namespace Quelt
