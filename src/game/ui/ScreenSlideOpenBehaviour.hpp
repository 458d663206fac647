#pragma once

#include "engine/scene/Ref.hpp"
#include "engine/ui/InterfaceRect.hpp"

#include <functional>

namespace Quelt {

// Slides a screen in from one side to its resting place, then runs its completion.
class ScreenSlideOpenBehaviour {
public:
    ScreenSlideOpenBehaviour(Engine::InterfaceRect* rect, std::function<void()> onFinished);

    void OpenSlideFromLeft();
    void OpenSlideFromRight();

private:
    void SlideFrom(float side);

    Engine::Ref<Engine::InterfaceRect> rect;
    std::function<void()> onFinished;
};

} // namespace Quelt
