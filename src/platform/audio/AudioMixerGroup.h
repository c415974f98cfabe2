#pragma once
// A named output group (music, effects): sources routed to it are scaled by its volume.
// Groups belong to the AudioSystem (AudioSystem::mixerGroup(name)).
#include <string>

#include "platform/Ref.h"

namespace engine {

class AudioMixerGroup : public Object {
public:
    explicit AudioMixerGroup(std::string groupName) : name(std::move(groupName)) {}

    std::string name;
    float volume = 1.0f;  // 0..1
    bool mute = false;
};

}  // namespace engine
