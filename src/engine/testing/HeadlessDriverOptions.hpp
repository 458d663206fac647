#pragma once

#include <filesystem>

namespace Engine {

// How a headless driver with the interface sets up its application.
struct HeadlessDriverOptions {
    static constexpr double DefaultFrameSeconds = 1.0 / 60.0;

    double frameSeconds = DefaultFrameSeconds;
    // The software canvas's size in pixels; the reference canvas is letterboxed into it.
    int width = 540;
    int height = 960;
    // The preference store's folder; empty means a fresh temporary folder removed with the driver. A test of
    // a restart gives two drivers, one after the other, the same folder.
    std::filesystem::path profileFolder;
    // Haptics go to a recording back-end for the driver's life (the previous back-end comes back after).
    bool recordHaptics = true;
    // Log entries are collected (and kept off standard error) for the driver's life.
    bool captureLog = true;
};

} // namespace Engine
