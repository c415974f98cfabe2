#pragma once
// The sound output of the desktop build, on OpenAL Soft. Each AudioSource gets one OpenAL
// source for its clip; one-shots take a voice from a shared pool. Clips are decoded whole
// into buffers when loaded. Without an audio device it warns once and stays silent, and the
// game goes on: the audio core keeps the play state either way.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace engine {

class OpenAlAudio final : public AudioBackend {
public:
    // Opens the default device; `deviceName` picks another (tests may pass a bogus one).
    explicit OpenAlAudio(const char* deviceName = nullptr);
    ~OpenAlAudio() override;
    OpenAlAudio(const OpenAlAudio&) = delete;
    OpenAlAudio& operator=(const OpenAlAudio&) = delete;

    // False when no device opened: every call is then silent.
    bool available() const { return context_ != nullptr; }
    const std::string& deviceName() const { return deviceName_; }

    bool loadClipData(AudioClip& clip, const std::string& path) override;
    void releaseClipData(AudioClip& clip) override;
    void sourceCreated(AudioSource& source) override;
    void sourceDestroyed(AudioSource& source) override;
    void play(AudioSource& source, float fromSeconds) override;
    void pause(AudioSource& source) override;
    void unpause(AudioSource& source) override;
    void stop(AudioSource& source) override;
    void setVolume(AudioSource& source, float volume) override;
    void setPitch(AudioSource& source, float pitch) override;
    void setLoop(AudioSource& source, bool loop) override;
    void setTime(AudioSource& source, float seconds) override;
    void playOneShot(AudioSource& source, const AudioClip& clip, float volumeScale) override;
    void update() override;

    int voicesPlaying() const;
    std::size_t bufferCount() const { return buffers_.size(); }

private:
    struct Voice {
        unsigned id = 0;
        std::uint64_t owner = 0;  // the AudioSource's handle
        float volumeScale = 1.0f;
    };
    struct SourceState {
        unsigned id = 0;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
    };
    unsigned BufferOf(const AudioClip& clip) const;
    SourceState* StateOf(const AudioSource& source);
    static float AlPitch(float pitch);

    void* device_ = nullptr;
    void* context_ = nullptr;
    std::string deviceName_;
    std::uint64_t nextHandle_ = 1;
    std::unordered_map<std::uint64_t, unsigned> buffers_;   // sampleData -> buffer
    std::unordered_map<std::uint64_t, SourceState> sources_; // backendHandle -> source
    std::vector<Voice> voices_;
};

}  // namespace engine
