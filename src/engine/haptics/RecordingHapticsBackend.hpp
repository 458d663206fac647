#pragma once

#include "engine/haptics/IHapticsBackend.hpp"

#include <string>
#include <vector>

namespace Engine {

// Remembers everything played, for tests. It can claim clip support or not, to exercise both paths.
class RecordingHapticsBackend final : public IHapticsBackend {
public:
    explicit RecordingHapticsBackend(bool supportsClips = true) : clipsSupported(supportsClips) {}

    void PlayPreset(HapticPreset preset) override { presets.push_back(preset); }
    bool SupportsClips() const override { return clipsSupported; }
    void PlayClip(const HapticClip& clip) override { clips.push_back(clip.name); }

    const std::vector<HapticPreset>& Presets() const { return presets; }
    // Names of the clips played, in order.
    const std::vector<std::string>& Clips() const { return clips; }
    void Clear();

private:
    bool clipsSupported;
    std::vector<HapticPreset> presets;
    std::vector<std::string> clips;
};

} // namespace Engine
