#pragma once

#include "utility/animations/ITargetStateAnimation.hpp"

#include <memory>
#include <vector>

namespace Quelt::UI::Animations {

// Plays, shows or stops several target-state animations together, in list order.
class CombinedTargetStateAnimation : public ITargetStateAnimation {
public:
    explicit CombinedTargetStateAnimation(std::vector<std::shared_ptr<ITargetStateAnimation>> animations)
        : animations(std::move(animations)) {}

    void Play() override;
    void ShowEndState() override;
    void Stop() override;

private:
    std::vector<std::shared_ptr<ITargetStateAnimation>> animations;
};

} // namespace Quelt::UI::Animations
