/*
 * Keeps the state of one clip plus a list of one-shot voices, and mirrors each change to the
 * backend when there is one. The setters and transport calls write the fields first and notify the
 * backend afterwards, so the same logic runs with no output at all. Advance moves the positions on
 * from the frame time and decides when a clip or voice has ended, without asking the backend.
 * Volume, mute and mixer group meet in effectiveVolume, and PushVolume sends the result only when
 * it differs from the last one sent.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioSystem.h"

namespace engine {

namespace {
float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }
}  // namespace

// The output once this source has been announced to it (at Awake); null when silent.
AudioBackend* AudioSource::Backend() const {
    // Setters called before Awake therefore only store their values; Awake sends the stored ones
    // on.
    if (!awoken()) return nullptr;
    AudioSystem* audio = engine().findSystem<AudioSystem>();
    return audio ? audio->backend() : nullptr;
}

// Each key logs once per source. Play and PlayOneShot share the key "inactive", so whichever fails
// first silences the other.
void AudioSource::WarnOnce(const std::string& key, const std::string& text) {
    if (warned_.insert(key).second) Log::Warning("AudioSource on \"" + name() + "\": " + text);
}

void AudioSource::Awake() {
    engine().system<AudioSystem>().Register(*this);
    if (AudioBackend* b = Backend()) b->sourceCreated(*this);
    // No effective volume is negative, so -1 forces the PushVolume below to send.
    sentVolume_ = -1.0f;
    PushVolume();
    if (AudioBackend* b = Backend()) b->setPitch(*this, pitch_);
    if (AudioBackend* b = Backend()) b->setLoop(*this, loop_);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    if (AudioBackend* b = Backend()) b->sourceDestroyed(*this);
}

void AudioSource::setClip(Ref<AudioClip> clip) {
    // Setting the same clip again keeps both playback and position.
    if (clip_ == clip) return;
    if (playing_ || paused_) Stop();
    clip_ = std::move(clip);
    time_ = 0.0f;
    startAtSet_ = false;
}

void AudioSource::setVolume(float volume) {
    // Clamping would let NaN through, so non-finite input is replaced first: silence here, normal
    // speed in setPitch.
    volume_ = std::clamp(Finite(volume, 0.0f), 0.0f, 1.0f);
    PushVolume();
}

void AudioSource::setPitch(float pitch) {
    pitch_ = std::clamp(Finite(pitch, 1.0f), -3.0f, 3.0f);
    if (AudioBackend* b = Backend()) b->setPitch(*this, pitch_);
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    if (AudioBackend* b = Backend()) b->setLoop(*this, loop_);
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    PushVolume();
}

void AudioSource::setOutputAudioMixerGroup(Ref<AudioMixerGroup> group) {
    group_ = std::move(group);
    PushVolume();
}

float AudioSource::effectiveVolume() const {
    if (mute_) return 0.0f;
    float v = volume_;
    // The group scales the source: volume 0.5 in a group at 0.4 gives 0.2. A non-finite group
    // volume counts as 1.
    if (const AudioMixerGroup* g = group_.get()) v *= g->mute ? 0.0f : std::clamp(Finite(g->volume, 1.0f), 0.0f, 1.0f);
    return v;
}

void AudioSource::PushVolume() {
    const float v = effectiveVolume();
    if (v == sentVolume_) return;
    sentVolume_ = v;
    if (AudioBackend* b = Backend()) b->setVolume(*this, v);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        WarnOnce("inactive", "Play while the source or its object is disabled: nothing plays");
        return;
    }
    AudioClip* c = clip_.get();
    if (!c) {
        WarnOnce("noclip", "Play without a clip: nothing plays");
        return;
    }
    if (paused_ && playing_) {  // a paused source resumes where it stopped
        UnPause();
        return;
    }
    paused_ = false;
    // A position set while stopped is used once: after setTime(3), the first Play starts at 3 and
    // the next at 0.
    if (!startAtSet_) time_ = 0.0f;
    startAtSet_ = false;
    playing_ = true;
    if (AudioBackend* b = Backend()) b->play(*this, time_);
}

void AudioSource::PlayOneShot(AudioClip& clip, float volumeScale) {
    if (!isActiveAndEnabled()) {
        WarnOnce("inactive", "PlayOneShot while the source or its object is disabled: nothing plays");
        return;
    }
    // Negative scales become 0, but there is no upper limit. The voice holds its own clip
    // reference, so a later setClip leaves its clip unchanged.
    oneShots_.push_back({Ref<AudioClip>(clip), 0.0f, std::max(0.0f, Finite(volumeScale, 1.0f))});
    if (AudioBackend* b = Backend()) b->playOneShot(*this, clip, oneShots_.back().volumeScale);
}

void AudioSource::Pause() {
    if (paused_ || (!playing_ && oneShots_.empty())) return;
    paused_ = true;
    if (AudioBackend* b = Backend()) b->pause(*this);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (AudioBackend* b = Backend()) b->unpause(*this);
}

void AudioSource::Stop() {
    // Must be read before the fields are cleared, as it decides whether the backend is told to
    // stop.
    const bool sounding = playing_ || paused_ || !oneShots_.empty();
    playing_ = paused_ = false;
    startAtSet_ = false;
    time_ = 0.0f;
    oneShots_.clear();
    if (AudioBackend* b = Backend(); b && sounding) b->stop(*this);
}

void AudioSource::setTime(float seconds) {
    // Without a clip the length is 0, so any requested position becomes 0.
    const float length = clip_ ? std::max(0.0f, clip_->length) : 0.0f;
    time_ = std::clamp(Finite(seconds, 0.0f), 0.0f, length);
    startAtSet_ = !playing_;
    if (AudioBackend* b = Backend(); b && playing_) b->setTime(*this, time_);
}

void AudioSource::Advance(float dt) {
    PushVolume();  // a mixer group's volume may have changed
    if (paused_) return;
    // A pitch of -2 advances by 2 * dt. At pitch 0 nothing advances, so nothing ends.
    const float step = std::max(0.0f, Finite(dt, 0.0f)) * std::abs(pitch_);
    if (playing_) {
        const AudioClip* c = clip_.get();
        const float length = c ? std::max(0.0f, c->length) : 0.0f;
        time_ += step;
        if (!c) {
            playing_ = false;  // the clip was destroyed under the source
            time_ = 0.0f;
        } else if (time_ >= length) {
            if (loop_ && length > 0.0f) {
                // Keeps the overshoot so loops do not drift: at length 2, a time of 2.3 becomes
                // 0.3. The length check above avoids a modulo by zero.
                time_ = std::fmod(time_, length);
            } else {
                playing_ = false;
                time_ = 0.0f;
            }
        }
    }
    for (Voice& v : oneShots_) v.time += step;
    // Voices never loop; each goes once its time reaches its clip's length or its clip is gone.
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                   [](const Voice& v) { return !v.clip || v.time >= std::max(0.0f, v.clip->length); }),
                    oneShots_.end());
}

}  // namespace engine
