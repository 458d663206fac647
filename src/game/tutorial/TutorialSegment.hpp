#pragma once

namespace Quelt::Tutorial {

// The common base of later tutorial segments; it holds nothing yet.
class TutorialSegment {
public:
    virtual ~TutorialSegment() = default;
};

} // namespace Quelt::Tutorial
