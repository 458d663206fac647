/*
 * Keeps a mixer's groups in one flat list, while each group's pointer to its parent forms the
 * tree. Exposed parameter names map to groups, which is how SetFloat and GetFloat reach a volume.
 */
#include "engine/audio/AudioMixer.hpp"

#include <cmath>

namespace Engine {

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string mixerName) {
    auto mixer = std::make_shared<AudioMixer>(Key{}, std::move(mixerName));
    // Added after construction because the group needs a weak reference to a mixer that is already
    // shared. It must stay first, since Master() returns the front.
    mixer->groups.push_back(std::make_shared<AudioMixerGroup>("Master", mixer, nullptr));
    return mixer;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::CreateGroup(std::string groupName,
                                                         const std::shared_ptr<AudioMixerGroup>& parent) {
    std::shared_ptr<const AudioMixerGroup> under = parent ? parent : Master();
    groups.push_back(std::make_shared<AudioMixerGroup>(std::move(groupName), weak_from_this(), std::move(under)));
    return groups.back();
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view groupName) const {
    for (const auto& group : groups) {
        // When names repeat, the group created first is found.
        if (group->Name() == groupName) {
            return group;
        }
    }
    return nullptr;
}

void AudioMixer::ExposeVolume(std::string parameter, std::shared_ptr<AudioMixerGroup> group) {
    exposedVolumes[std::move(parameter)] = std::move(group);
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    const auto found = exposedVolumes.find(parameter);
    // NaN is refused here because the clamp in SetVolumeDecibels would let it through.
    if (found == exposedVolumes.end() || std::isnan(value)) {
        return false;
    }
    found->second->SetVolumeDecibels(value);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& value) const {
    const auto found = exposedVolumes.find(parameter);
    if (found == exposedVolumes.end()) {
        value = 0.0f;
        return false;
    }
    value = found->second->VolumeDecibels();
    return true;
}

} // namespace Engine
