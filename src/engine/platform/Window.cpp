/*
 * Owns an SDL window, its SDL renderer and the engine Renderer built on top of them. The
 * constructor creates them in that order and the destructor releases them in reverse. Each frame
 * runs from BeginFrame, which fits the canvas to the current output, to Present. Drawing is
 * measured in output pixels but input in window coordinates, so the two use separate viewports.
 */
#include "engine/platform/Window.hpp"

#include "engine/log/Log.hpp"
#include "engine/platform/SdlHints.hpp"
#include "engine/render/EmojiArt.hpp"
#include "engine/text/FontLibrary.hpp"

#include <SDL2/SDL.h>
#include <algorithm>
#include <stdexcept>

namespace Engine {

Window::Window(const WindowOptions& options) {
    // Hints such as the video driver are read while the subsystem starts, so they must be set
    // first.
    SdlHints::Apply();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("The video subsystem could not start: ") + SDL_GetError());
    }
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              std::clamp(options.width, 1, 16384), std::clamp(options.height, 1, 16384), flags);
    if (window == nullptr) {
        // Copied before the cleanup, since later SDL calls may overwrite the message. The
        // destructor does not run when a constructor throws, so the subsystem is shut down here by
        // hand.
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("The window could not be made: " + error);
    }
    SDL_SetWindowMinimumSize(window, 180, 320);
    const Uint32 accelerated =
        SDL_RENDERER_ACCELERATED | (options.vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0U);
    sdlRenderer = SDL_CreateRenderer(window, -1, accelerated);
    if (sdlRenderer == nullptr) {
        Log::Warning(std::string("No GPU renderer (") + SDL_GetError() + "), drawing in software", "Window");
        sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (sdlRenderer == nullptr) {
        const std::string error = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("No renderer for the window: " + error);
    }
    renderer = std::make_unique<Renderer>(sdlRenderer, FontLibrary::Shared());
    SetIcon();
    SDL_StartTextInput();
}

void Window::SetIcon() {
    // A house with a garden, drawn from the emoji font like the game's icons.
    const Image icon = EmojiArt::Render(FontLibrary::Shared(), "\xF0\x9F\x8F\xA1").Resized(64, 60);
    if (icon.Empty()) {
        return;
    }
    // The icon is optional: with no image or no surface the window simply keeps its default one.
    // SDL copies the pixels, so the surface can be freed at once.
    if (SDL_Surface* surface = icon.ToSurface()) {
        SDL_SetWindowIcon(window, surface);
        SDL_FreeSurface(surface);
    }
}

Window::~Window() {
    // The Renderer works on sdlRenderer and must go while that is still valid.
    renderer.reset();
    SDL_StopTextInput();
    SDL_DestroyRenderer(sdlRenderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::BeginFrame(Color background) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(sdlRenderer, &width, &height);
    const CanvasViewport viewport(static_cast<float>(width), static_cast<float>(height));
    // The canvas size is fixed, so an equal area means an equal output size and the viewport need
    // not be set again.
    if (!(viewport.Area() == renderer->Viewport().Area())) {
        renderer->SetViewport(viewport);
    }
    renderer->Clear(background);
}

void Window::Present() {
    SDL_RenderPresent(sdlRenderer);
    renderer->EndFrame();
}

CanvasViewport Window::InputViewport() const {
    int width = 0;
    int height = 0;
    // On a high-DPI screen the window size can be smaller than the renderer's output in pixels.
    // SDL gives mouse positions in window coordinates, so using the output size here would
    // misplace clicks.
    SDL_GetWindowSize(window, &width, &height);
    return CanvasViewport(static_cast<float>(width), static_cast<float>(height));
}

bool Window::SavePng(const std::string& path) {
    return renderer->SavePng(path);
}

std::string Window::RendererName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdlRenderer, &info) != 0 || info.name == nullptr) {
        return {};
    }
    return info.name;
}

} // namespace Engine
