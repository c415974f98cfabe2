#pragma once
// A scene's sound list as data: assets/data/sounds_<scene>.json, an array of
// {"name", "clip", "volume", "volumeVariance", "pitch", "pitchVariance", "loop", "length"}.
// Every clip is registered by its file name in the engine's clip library with the length
// given, so the headless build knows when each sound has finished.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "audio/Sound.h"

namespace engine {
class Engine;
}

struct SoundListResult {
    std::vector<Sound> sounds;
    std::string error;  // "<file>: <json pointer>: <rule>", or empty
    bool ok() const { return error.empty(); }
};

// Reads the list from text (`file` names it in messages); clips come from `soundsDir`.
SoundListResult ReadSoundList(engine::Engine& engine, std::string_view text, std::string_view file,
                              const std::filesystem::path& soundsDir);

// The shipped list of a scene, e.g. "gameplay" for sounds_gameplay.json, with clips from
// the assets' sounds folder. A fault is logged as an error and yields no sounds.
std::vector<Sound> LoadSceneSounds(engine::Engine& engine, std::string_view sceneKey);
