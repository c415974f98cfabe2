#pragma once
// A sound: its name, length and where its samples come from. The core only needs the
// length (a source that does not loop stops after length / pitch seconds); the desktop
// backend decodes the file and keeps the samples under `sampleData`, an opaque handle.
// Clips belong to the AudioClipLibrary; sources hold Ref<AudioClip>, which reads as absent
// once the clip is destroyed.
#include <cstdint>
#include <string>

#include "platform/Ref.h"

namespace engine {

class AudioClip : public Object {
public:
    AudioClip(std::string clipName, float lengthSeconds, std::string filePath = {})
        : name(std::move(clipName)), path(std::move(filePath)), length(lengthSeconds) {}

    std::string name;
    std::string path;           // the file the samples come from; empty for a clip made in code
    float length = 0.0f;        // seconds at pitch 1
    int channels = 0;           // known once read (0: unknown)
    int frequency = 0;          // samples per second, when known
    std::uint64_t sampleData = 0;  // set by the backend when it holds the samples; 0 = none
};

}  // namespace engine
