#pragma once
// The engine's audio: the sources, the mixer groups, the optional backend that makes them
// heard. Advances every source once per frame at the animation phase, on real time.
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"

namespace engine {

class AudioSystem : public EngineSystem {
public:
    explicit AudioSystem(Engine& engine) : engine_(engine) {}

    void OnPhase(Phase phase) override;

    // Installs the sound output (desktop). Existing sources are announced to it and clips
    // with a file are decoded. Null: silence (the headless build).
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend* backend() const { return backend_.get(); }

    // The group of this name, made on first use.
    AudioMixerGroup& mixerGroup(const std::string& name);
    AudioMixerGroup* findMixerGroup(std::string_view name) const;

    void Register(AudioSource& source);
    std::vector<AudioSource*> sources() const;
    int playingCount() const;

private:
    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::vector<Ref<AudioSource>> sources_;
};

}  // namespace engine
