#pragma once

#include "engine/math/Color.hpp"
#include "engine/platform/CanvasViewport.hpp"

#include <string>

namespace Engine {

class Renderer;

// Where frames go: a window on the screen or a surface in memory for headless runs.
class IDisplay {
public:
    virtual ~IDisplay() = default;

    virtual Renderer& GetRenderer() = 0;
    // Follows the output's current size (a resized window) and clears the frame.
    virtual void BeginFrame(Color background) = 0;
    // Shows the frame and closes it for the renderer's caches.
    virtual void Present() = 0;
    // Maps pointer positions of the output (window coordinates) to the canvas.
    virtual CanvasViewport InputViewport() const = 0;
    virtual bool SavePng(const std::string& path) = 0;
    virtual bool IsHeadless() const = 0;
};

} // namespace Engine
