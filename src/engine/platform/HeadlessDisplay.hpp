#pragma once

#include "engine/platform/IDisplay.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SoftwareCanvas.hpp"

namespace Engine {

// No window at all: frames are drawn by the software renderer into memory, for tests, screenshots and
// benchmarks. Pointer positions are given in its pixels.
class HeadlessDisplay : public IDisplay {
public:
    explicit HeadlessDisplay(int width = 540, int height = 960);

    Renderer& GetRenderer() override { return renderer; }
    void BeginFrame(Color background) override { renderer.Clear(background); }
    void Present() override { renderer.EndFrame(); }
    CanvasViewport InputViewport() const override { return renderer.Viewport(); }
    bool SavePng(const std::string& path) override { return canvas.SavePng(path); }
    bool IsHeadless() const override { return true; }

    const SoftwareCanvas& Canvas() const { return canvas; }

private:
    SoftwareCanvas canvas;
    Renderer renderer;
};

} // namespace Engine
