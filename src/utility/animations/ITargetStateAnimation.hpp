#pragma once

namespace Quelt::UI::Animations {

// Moves an element to one fixed end state, animated or at once.
class ITargetStateAnimation {
public:
    virtual ~ITargetStateAnimation() = default;
    virtual void Play() = 0;
    virtual void ShowEndState() = 0;
    virtual void Stop() = 0;
};

} // namespace Quelt::UI::Animations
