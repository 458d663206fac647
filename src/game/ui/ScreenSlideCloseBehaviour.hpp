#pragma once

#include "engine/scene/Ref.hpp"
#include "engine/ui/InterfaceRect.hpp"

#include <functional>

namespace Quelt {

// Slides a screen out sideways by the width of the screen, then runs its completion.
class ScreenSlideCloseBehaviour {
public:
    ScreenSlideCloseBehaviour(Engine::InterfaceRect* rect, std::function<void()> onSlideFinished);

    void CloseSlideLeft();
    void CloseSlideRight();

private:
    void Slide(float direction);

    Engine::Ref<Engine::InterfaceRect> rect;
    std::function<void()> onSlideFinished;
};

} // namespace Quelt
