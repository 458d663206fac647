/*
 * Owns an in-memory SDL surface and a software renderer that draws onto it, and turns the result
 * into an Image or a PNG file. Both are made in the constructor or it throws, so the other methods
 * use them unchecked.
 */
#include "engine/render/SoftwareCanvas.hpp"

#include "engine/log/Log.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <algorithm>
#include <stdexcept>

namespace Engine {

SoftwareCanvas::SoftwareCanvas(int width, int height) {
    // Out-of-range sizes are clamped, not refused: 0 becomes 1 and 10000 becomes 8192, so Width()
    // can differ from what was asked.
    surface = SDL_CreateRGBSurfaceWithFormat(0, std::clamp(width, 1, 8192), std::clamp(height, 1, 8192), 32,
                                             SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        throw std::runtime_error(std::string("The headless canvas could not be made: ") + SDL_GetError());
    }
    renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        // The destructor does not run when a constructor throws, so the surface is freed by hand.
        SDL_FreeSurface(surface);
        throw std::runtime_error(std::string("The software renderer could not start: ") + SDL_GetError());
    }
}

SoftwareCanvas::~SoftwareCanvas() {
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

int SoftwareCanvas::Width() const {
    return surface->w;
}
int SoftwareCanvas::Height() const {
    return surface->h;
}

Image SoftwareCanvas::Snapshot() const {
    return Image::FromSurface(surface);
}

bool SoftwareCanvas::SavePng(const std::string& path) const {
    // Through an RGBA copy: the PNG keeps the alpha channel the way viewers expect it.
    SDL_Surface* copy = Snapshot().ToSurface();
    const bool saved = copy != nullptr && IMG_SavePNG(copy, path.c_str()) == 0;
    if (!saved) {
        Log::Error("The image " + path + " could not be written: " + IMG_GetError(), "SoftwareCanvas");
    }
    SDL_FreeSurface(copy);
    return saved;
}

} // namespace Engine
