#pragma once

#include "engine/audio/AudioMixerGroup.hpp"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A tree of groups under one master group, with named parameters exposed for the game to set.
// Volume parameters are in decibels.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    // Mixers are shared: their groups find them through a weak reference.
    static std::shared_ptr<AudioMixer> Create(std::string mixerName);

private:
    struct Key {
        explicit Key() = default;
    };

public:
    // Only Create can build one, so every mixer has its master group.
    AudioMixer(Key, std::string mixerName) : name(std::move(mixerName)) {}
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    const std::string& Name() const { return name; }
    const std::shared_ptr<AudioMixerGroup>& Master() const { return groups.front(); }
    // A new group under the parent (the master when none is given).
    std::shared_ptr<AudioMixerGroup> CreateGroup(std::string groupName,
                                                 const std::shared_ptr<AudioMixerGroup>& parent = nullptr);
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view groupName) const;

    // Makes the group's volume settable under the parameter's name.
    void ExposeVolume(std::string parameter, std::shared_ptr<AudioMixerGroup> group);
    // False (nothing changes) when the mixer has no such parameter or the value is not a number.
    bool SetFloat(std::string_view parameter, float value);
    // False, with value 0, when the mixer has no such parameter.
    bool GetFloat(std::string_view parameter, float& value) const;

private:
    std::string name;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups;
    std::map<std::string, std::shared_ptr<AudioMixerGroup>, std::less<>> exposedVolumes;
};

} // namespace Engine
