#pragma once
// Plays clips on a scene object. The core keeps the play state: position, playing, paused,
// one-shot voices; a backend (desktop) makes it heard. Audio runs on real time, whatever the
// game's time scale, and a source that does not loop stops after length / pitch seconds.
//
// Play starts the clip from the beginning, also when it already plays (callers that must not
// restart a sound check isPlaying first), and resumes a paused source. PlayOneShot layers an
// extra voice; isPlaying is true while the clip or any one-shot sounds and the source is not
// paused. Disabling the source (or hiding its object) stops it; play on awake starts it each
// time it is enabled.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"

namespace engine {

class AudioBackend;

class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(Ref<AudioClip> clip) : clip_(std::move(clip)) {}

    // Changing the clip stops the source.
    void setClip(Ref<AudioClip> clip);
    const Ref<AudioClip>& clip() const { return clip_; }

    float volume() const { return volume_; }
    void setVolume(float volume);  // clamped to 0..1
    float pitch() const { return pitch_; }
    void setPitch(float pitch);  // clamped to -3..3; the position only moves forward, by |pitch|
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    bool mute() const { return mute_; }
    void setMute(bool mute);
    const Ref<AudioMixerGroup>& outputAudioMixerGroup() const { return group_; }
    void setOutputAudioMixerGroup(Ref<AudioMixerGroup> group);
    bool playOnAwake = true;
    bool bypassEffects = false;  // kept for the backend; the core has no effects

    void Play();
    void PlayOneShot(AudioClip& clip, float volumeScale = 1.0f);
    void Pause();
    void UnPause();
    void Stop();

    bool isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }
    bool isPaused() const { return paused_; }
    // Position in the clip, seconds. Setting it while stopped makes the next Play start there.
    float time() const { return time_; }
    void setTime(float seconds);
    int oneShotCount() const { return static_cast<int>(oneShots_.size()); }
    // What the output plays: volume, mute and the mixer group together.
    float effectiveVolume() const;

    // For the backend: its own id for this source (an OpenAL source name, say).
    std::uint64_t backendHandle = 0;

    // Moves the play state on by `dt` real seconds (the audio system calls it every frame).
    void Advance(float dt);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Voice {
        Ref<AudioClip> clip;
        float time = 0.0f;
        float volumeScale = 1.0f;
    };
    void PushVolume();
    AudioBackend* Backend() const;
    void WarnOnce(const std::string& key, const std::string& text);
    friend class AudioSystem;

    Ref<AudioClip> clip_;
    Ref<AudioMixerGroup> group_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playing_ = false;  // the source's own clip (not the one-shots)
    bool paused_ = false;
    bool startAtSet_ = false;  // time set while stopped: the next Play starts there
    float time_ = 0.0f;
    float sentVolume_ = -1.0f;  // last volume handed to the backend
    std::vector<Voice> oneShots_;
    std::set<std::string> warned_;
};

}  // namespace engine
