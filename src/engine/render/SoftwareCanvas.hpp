#pragma once

#include "engine/render/Image.hpp"

#include <string>

struct SDL_Surface;
struct SDL_Renderer;

namespace Engine {

// A headless drawing target: SDL's software renderer on a surface in memory. Needs no video subsystem and
// gives the same pixels on every run.
class SoftwareCanvas {
public:
    explicit SoftwareCanvas(int width = 540, int height = 960);
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    SDL_Renderer* Handle() const { return renderer; }
    int Width() const;
    int Height() const;

    // The drawn pixels.
    Image Snapshot() const;
    // Writes the drawn pixels as a PNG; false (and logged) when it cannot.
    bool SavePng(const std::string& path) const;

private:
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

} // namespace Engine
