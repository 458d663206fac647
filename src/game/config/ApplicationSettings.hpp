#pragma once

#include <algorithm>

namespace Quelt {

// Application-wide settings; the frame rate is never set below 10.
class ApplicationSettings {
public:
    static constexpr int MinimumFramerate = 10;

    int TargetFramerate() const { return targetFramerate; }
    void SetTargetFramerate(int framerate) { targetFramerate = std::max(framerate, MinimumFramerate); }

private:
    int targetFramerate = 30;
};

} // namespace Quelt
