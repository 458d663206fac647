/*
 * Mixes voices into a stereo buffer and advances the audio clock by the frames rendered. Start
 * adds a voice with a fractional cursor into its clip and a start frame on that clock; Render then
 * ranks the unpaused voices by priority, lets Mix add each one, and drops those that ended.
 * Control calls find voices by id under the same mutex that Render holds for its whole mix, so a
 * change lands between buffers, never inside one.
 */
#include "engine/audio/AudioRenderer.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr double LatestSchedule = 1.0e9; // seconds; keeps the frame number far inside 64 bits

// A negative factor becomes 0, so a cursor never runs backwards out of its clip.
float SafeFactor(float value, float fallback) {
    return std::isfinite(value) ? std::max(value, 0.0f) : fallback;
}

} // namespace

void AudioRenderer::SetSampleRate(int rate) {
    if (rate > 0) {
        sampleRate.store(rate, std::memory_order_relaxed);
    }
}

// At 48000 Hz, 0.5 seconds is frame 24000. NaN, zero and negative times give frame 0, which means
// at once.
std::int64_t AudioRenderer::ToFrame(double time) const {
    if (!(time > 0.0)) {
        return 0;
    }
    return std::llround(std::min(time, LatestSchedule) * SampleRate());
}

VoiceId AudioRenderer::Start(const VoiceSettings& settings, double startSeconds, std::optional<double> scheduledTime) {
    if (!settings.clip) {
        return 0;
    }
    const double length = static_cast<double>(settings.clip->Samples());
    // The cursor counts the clip's own frames, not the output's: 2 seconds into a 44100 Hz clip is
    // 88200.
    double cursor = std::isfinite(startSeconds) && startSeconds > 0.0 ? startSeconds * settings.clip->Frequency() : 0.0;
    if (cursor >= length) {
        if (!settings.loop) {
            return 0;
        }
        // A looping clip wraps: starting 5 seconds into a 2 second clip begins at 1 second.
        cursor = std::fmod(cursor, length);
    }
    std::lock_guard lock(mutex);
    Voice voice;
    // Ids begin at 1, which leaves 0 to mean no voice.
    voice.id = ++lastId;
    voice.settings = settings;
    voice.cursor = cursor;
    voice.startFrame = scheduledTime ? ToFrame(*scheduledTime) : ClockFrames();
    voices.push_back(std::move(voice));
    return lastId;
}

// The caller must hold the mutex, and the pointer lasts only until voices changes.
AudioRenderer::Voice* AudioRenderer::Find(VoiceId id) {
    const auto found = std::find_if(voices.begin(), voices.end(), [id](const Voice& voice) { return voice.id == id; });
    return found == voices.end() ? nullptr : &*found;
}

const AudioRenderer::Voice* AudioRenderer::Find(VoiceId id) const {
    return const_cast<AudioRenderer*>(this)->Find(id);
}

void AudioRenderer::Update(VoiceId id, const VoiceSettings& settings) {
    std::lock_guard lock(mutex);
    if (Voice* voice = Find(id)) {
        // The playing clip is kept because the cursor is a position in it and could lie past the
        // end of another one.
        const auto clip = voice->settings.clip;
        voice->settings = settings;
        voice->settings.clip = clip;
    }
}

void AudioRenderer::Pause(VoiceId id) {
    std::lock_guard lock(mutex);
    if (Voice* voice = Find(id)) {
        voice->paused = true;
    }
}

void AudioRenderer::Resume(VoiceId id) {
    std::lock_guard lock(mutex);
    if (Voice* voice = Find(id)) {
        voice->paused = false;
    }
}

void AudioRenderer::Reschedule(VoiceId id, double time) {
    std::lock_guard lock(mutex);
    if (Voice* voice = Find(id); voice != nullptr && !voice->started) {
        voice->startFrame = ToFrame(time);
    }
}

void AudioRenderer::Stop(VoiceId id) {
    std::lock_guard lock(mutex);
    std::erase_if(voices, [id](const Voice& voice) { return voice.id == id; });
}

VoiceStatus AudioRenderer::Status(VoiceId id) const {
    std::lock_guard lock(mutex);
    const Voice* voice = Find(id);
    if (voice == nullptr) {
        return {};
    }
    // Clips are never empty, so this is at least 0 and the clamp's bounds stay in order.
    const auto last = static_cast<std::int64_t>(voice->settings.clip->Samples()) - 1;
    return {true, voice->paused, voice->started,
            std::clamp(static_cast<std::int64_t>(voice->cursor), std::int64_t{0}, last)};
}

std::size_t AudioRenderer::VoiceCount() const {
    std::lock_guard lock(mutex);
    return voices.size();
}

void AudioRenderer::SetAudibleVoices(std::size_t count) {
    std::lock_guard lock(mutex);
    audibleVoices = count;
}

void AudioRenderer::Render(float* stereo, std::size_t frames) {
    std::fill(stereo, stereo + frames * 2, 0.0f);
    std::lock_guard lock(mutex);
    // Rebuilt for each buffer, since adding or erasing voices invalidates these pointers.
    byImportance.clear();
    for (Voice& voice : voices) {
        // A paused voice is not mixed at all, so its cursor holds and it takes no audible place.
        if (!voice.paused) {
            byImportance.push_back(&voice);
        }
    }
    // Ties go to the voice started first, so a new sound never silences an equal one already playing.
    std::stable_sort(byImportance.begin(), byImportance.end(),
                     [](const Voice* a, const Voice* b) { return a->settings.priority < b->settings.priority; });
    for (std::size_t index = 0; index < byImportance.size(); ++index) {
        // Voices beyond the audible count are still mixed, at zero gain, so their cursors advance
        // and they come back at the right position.
        Mix(*byImportance[index], stereo, frames, index < audibleVoices);
    }
    // Erasing waits until the loop is done because byImportance points into voices.
    std::erase_if(voices, [](const Voice& voice) { return voice.ended; });
    for (std::size_t sample = 0; sample < frames * 2; ++sample) {
        stereo[sample] = std::clamp(stereo[sample], -1.0f, 1.0f);
    }
    // Advanced last, because Mix takes the clock as the first frame of this buffer.
    clock.fetch_add(static_cast<std::int64_t>(frames), std::memory_order_relaxed);
}

void AudioRenderer::Mix(Voice& voice, float* stereo, std::size_t frames, bool audible) const {
    const std::int64_t now = ClockFrames();
    if (voice.startFrame >= now + static_cast<std::int64_t>(frames)) {
        return;
    }
    // With the clock at 1000 and a start frame of 1200, the first 200 frames of the buffer are
    // left untouched.
    const std::size_t first = voice.startFrame > now ? static_cast<std::size_t>(voice.startFrame - now) : 0;
    voice.started = true;
    const VoiceSettings& settings = voice.settings;
    const AudioClip& clip = *settings.clip;
    const std::size_t length = clip.Samples();
    // Clip frames per output frame: a 44100 Hz clip at pitch 1 on a 48000 Hz output advances
    // 0.91875.
    const double step = static_cast<double>(clip.Frequency()) / SampleRate() * SafeFactor(settings.pitch, 1.0f);
    float gain = SafeFactor(settings.volume, 0.0f) * SafeFactor(settings.rolloffGain, 0.0f);
    if (settings.group) {
        gain *= settings.group->EffectiveGain();
    }
    if (!audible) {
        gain = 0.0f;
    }
    for (std::size_t frame = first; frame < frames; ++frame) {
        const auto index = static_cast<std::size_t>(voice.cursor);
        const auto fraction = static_cast<float>(voice.cursor - static_cast<double>(index));
        std::size_t next = index + 1;
        if (next >= length) {
            // Past the last frame, a loop blends towards its first frame and any other clip holds
            // its last.
            next = settings.loop ? 0 : index;
        }
        for (int channel = 0; channel < 2; ++channel) {
            const float a = clip.Sample(index, channel);
            const float b = clip.Sample(next, channel);
            // Linear interpolation: a cursor of 10.25 takes three quarters of frame 10 and one
            // quarter of frame 11.
            stereo[frame * 2 + static_cast<std::size_t>(channel)] += gain * (a + (b - a) * fraction);
        }
        voice.cursor += step;
        if (voice.cursor >= static_cast<double>(length)) {
            if (!settings.loop) {
                voice.ended = true;
                return;
            }
            // The remainder is used because one step can be longer than a very short clip.
            voice.cursor = std::fmod(voice.cursor, static_cast<double>(length));
        }
    }
}

} // namespace Engine
