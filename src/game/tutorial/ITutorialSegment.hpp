#pragma once

namespace Quelt::Tutorial {

// A part of the guided play-through that runs by itself once started.
class ITutorialSegment {
public:
    virtual ~ITutorialSegment() = default;
    virtual void Start() = 0;
};

} // namespace Quelt::Tutorial
