#pragma once
// One named sound of a scene's sound list, with its own source (made on the manager's
// first frame) and the spread of volume and pitch applied at every start.
#include <string>

#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"

struct Sound {
    std::string name;  // compared exactly, case-sensitive
    engine::Ref<engine::AudioClip> clip;
    float volume = 0.75f;
    float volumeVariance = 0.1f;  // relative spread of the volume at each start
    float pitch = 1.0f;
    float pitchVariance = 0.1f;  // relative spread of the pitch at each start
    bool loop = false;
    engine::Ref<engine::AudioMixerGroup> mixerGroup;  // kept from the list; sources use the manager's group
    engine::Ref<engine::AudioSource> source;
};
