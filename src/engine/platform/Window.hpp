#pragma once

#include "engine/platform/IDisplay.hpp"
#include "engine/render/Renderer.hpp"

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace Engine {

struct WindowOptions {
    std::string title = "Brindlewood";
    // Portrait, the reference canvas at one to one.
    int width = 540;
    int height = 960;
    bool resizable = true;
    bool vsync = true;
};

// A desktop window with a GPU renderer (the software one when no GPU renderer starts); the canvas is scaled to
// fit it with bars at the sides or top and bottom. Starts SDL's video subsystem with the hints it needs and
// turns on text input (digits for the number pad). Throws std::runtime_error when no window can be made.
class Window : public IDisplay {
public:
    explicit Window(const WindowOptions& options = {});
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Renderer& GetRenderer() override { return *renderer; }
    void BeginFrame(Color background) override;
    void Present() override;
    CanvasViewport InputViewport() const override;
    bool SavePng(const std::string& path) override;
    bool IsHeadless() const override { return false; }

    SDL_Window* Handle() const { return window; }
    // The SDL render driver in use ("opengl", "software", ...).
    std::string RendererName() const;

private:
    void SetIcon();

    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    std::unique_ptr<Renderer> renderer;
};

} // namespace Engine
