#pragma once
// The game's clips by name. Scene data registers the sounds it lists (name, file, length);
// `Load` also hands the file to the audio backend, which decodes it. Without a length the
// library reads it from the file's header (WAV and Ogg Vorbis), so a song loaded from the
// device knows when it ends in the headless build too.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/Engine.h"
#include "platform/audio/AudioClip.h"

namespace engine {

class AudioClipLibrary : public EngineSystem {
public:
    explicit AudioClipLibrary(Engine& engine) : engine_(engine) {}

    // A clip made in code (tests, generated tones). A second call with the same name
    // updates the length of the clip already there.
    AudioClip& Register(const std::string& name, float lengthSeconds);
    // A clip from a file. `lengthSeconds` < 0: read from the file. An unreadable file or an
    // unknown length is logged as an error naming the file; the clip is still made (length 0,
    // silent) so callers keep a handle.
    Ref<AudioClip> Load(const std::string& name, const std::string& path, float lengthSeconds = -1.0f);
    Ref<AudioClip> Find(std::string_view name) const;
    // Releases the samples and removes the clip at once; Refs to it read as absent.
    void Destroy(AudioClip& clip);
    std::size_t clipCount() const { return clips_.size(); }

    // The backend came or changed: decode every clip that has a file.
    void LoadAllData();

    // Length of a WAV or Ogg Vorbis file from its header, or an error text naming the rule.
    struct FileInfo {
        float length = 0.0f;
        int channels = 0;
        int frequency = 0;
    };
    static std::optional<FileInfo> ReadFileInfo(const std::string& path, std::string& error);

private:
    void LoadData(AudioClip& clip);

    Engine& engine_;
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
};

}  // namespace engine
