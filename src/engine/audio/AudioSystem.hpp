#pragma once

#include "engine/audio/AudioRenderer.hpp"
#include "engine/audio/IAudioOutput.hpp"
#include "engine/audio/ManualAudioOutput.hpp"
#include "engine/audio/SdlMixerOutput.hpp"

#include <memory>

namespace Engine {

// The game's one mixer and its output. Class-wide: sources anywhere play through it, and it
// outlives scene reloads.
class AudioSystem {
public:
    static AudioRenderer& Renderer();
    // The audio clock in seconds: what scheduled starts are measured in.
    static double Time() { return Renderer().Time(); }

    // Opens the sound device. If the chosen driver fails, the dummy driver is tried, so the game
    // runs silently rather than not at all. False when neither opens.
    static bool OpenDevice(const SdlMixerSettings& settings = {});
    // Switches to an output that renders only when the test asks.
    static ManualAudioOutput& OpenManual(int sampleRate = AudioRenderer::DefaultSampleRate);
    static void Close();
    static IAudioOutput* Output();
};

} // namespace Engine
