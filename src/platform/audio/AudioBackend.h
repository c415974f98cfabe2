#pragma once
// What the audio core asks of a sound output. The core keeps the authoritative play state
// (playing, paused, position) so the headless build and tests see exactly what the desktop
// plays; a backend only makes it audible. Every call has an empty default, so a backend may
// implement what it supports. No backend (the headless build) means silence.
#include <string>

namespace engine {

class AudioClip;
class AudioSource;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Decodes the file at `path` into samples the backend keeps; sets `clip.sampleData`
    // (and the exact `length`, `channels`, `frequency` when it knows them). False when the
    // file cannot be read: the core logs it and the clip stays silent.
    virtual bool loadClipData(AudioClip& /*clip*/, const std::string& /*path*/) { return true; }
    virtual void releaseClipData(AudioClip& /*clip*/) {}

    virtual void sourceCreated(AudioSource& /*source*/) {}
    virtual void sourceDestroyed(AudioSource& /*source*/) {}
    // Starts the source's clip at `fromSeconds` (a restart when it already plays).
    virtual void play(AudioSource& /*source*/, float /*fromSeconds*/) {}
    virtual void pause(AudioSource& /*source*/) {}
    virtual void unpause(AudioSource& /*source*/) {}
    // Stops the clip and every one-shot of the source.
    virtual void stop(AudioSource& /*source*/) {}
    // `volume` is already scaled by mute and the mixer group: play it as given.
    virtual void setVolume(AudioSource& /*source*/, float /*volume*/) {}
    virtual void setPitch(AudioSource& /*source*/, float /*pitch*/) {}
    virtual void setLoop(AudioSource& /*source*/, bool /*loop*/) {}
    virtual void setTime(AudioSource& /*source*/, float /*seconds*/) {}
    // An extra voice of `clip` over the source's own, at the source's volume × `volumeScale`.
    virtual void playOneShot(AudioSource& /*source*/, const AudioClip& /*clip*/, float /*volumeScale*/) {}
    // Once per frame after the core advanced every source.
    virtual void update() {}
};

}  // namespace engine
