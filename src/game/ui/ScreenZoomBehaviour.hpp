#pragma once

#include "engine/scene/Ref.hpp"
#include "engine/ui/InterfaceRect.hpp"

#include <functional>

namespace Quelt {

// Zooms a screen in from nothing over the current one, or away to nothing.
class ScreenZoomBehaviour {
public:
    ScreenZoomBehaviour(Engine::InterfaceRect* rect, std::function<void()> onFinished);

    void ZoomOpen();
    void ZoomClose();

private:
    void Zoom(float from, float to);

    Engine::Ref<Engine::InterfaceRect> rect;
    std::function<void()> onFinished;
};

} // namespace Quelt
