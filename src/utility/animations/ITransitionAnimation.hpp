#pragma once

namespace Quelt::UI::Animations {

// Moves an element between a hidden and a shown state and back, animated or at once.
class ITransitionAnimation {
public:
    virtual ~ITransitionAnimation() = default;
    virtual void Show() = 0;
    virtual void ShowInstant() = 0;
    virtual void Revert() = 0;
    virtual void RevertInstant() = 0;
    // Ends a running animation where it is.
    virtual void Stop() = 0;
};

} // namespace Quelt::UI::Animations
