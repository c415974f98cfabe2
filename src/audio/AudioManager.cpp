/*
 * Starts and pauses named sounds, each on an audio source added to this object. Sources are made
 * in Start, or by Find when a call comes earlier, so code past Find can rely on one. Play and
 * PlayMusic differ only in the switch they check.
 */
#include "audio/AudioManager.h"

#include "persistence/ConstrainsProperty.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"

void AudioManager::Start() {
    for (Sound& s : sounds)
        if (!s.source) MakeSource(s);
}

void AudioManager::MakeSource(Sound& s) {
    auto& source = gameObject().AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    // Clip, loop and mixer group are handed over only here, so set them before the source is made;
    // volume and pitch are read again at each start.
    source.setClip(s.clip);
    source.setLoop(s.loop);
    source.setOutputAudioMixerGroup(mixerGroup);
    s.source = source;
}

const Sound* AudioManager::FindSound(const std::string& sound) const {
    for (const Sound& s : sounds)
        if (s.name == sound) return &s;
    return nullptr;
}

Sound* AudioManager::Find(const std::string& sound) {
    for (Sound& s : sounds) {
        if (s.name != sound) continue;
        // A call made before the first frame still finds a source to play on.
        if (!s.source) MakeSource(s);
        return &s;
    }
    engine::Log::Warning("Sound: " + sound + " not found!");
    return nullptr;
}

// Each variance is the full width of a relative spread: volume 0.5 with variance 0.2 lands between
// 0.45 and 0.55.
void AudioManager::Spread(Sound& s) {
    const float u = engine::Random::Range(-s.volumeVariance / 2.0f, s.volumeVariance / 2.0f);
    const float w = engine::Random::Range(-s.pitchVariance / 2.0f, s.pitchVariance / 2.0f);
    s.source->setVolume(s.volume * (1.0f + u));
    s.source->setPitch(s.pitch * (1.0f + w));
}

void AudioManager::StartWithSpread(const std::string& sound) {
    Sound* s = Find(sound);
    if (!s || s->source->isPlaying()) return;  // a playing sound is never restarted or layered
    Spread(*s);
    s->source->Play();
}

void AudioManager::Play(const std::string& sound) {
    // Checked before the lookup, so an unknown name logs no warning while the switch is off.
    if (!ConstrainsProperty::IsMusicOn()) return;
    StartWithSpread(sound);
}

void AudioManager::PlayMusic(const std::string& sound) {
    if (!ConstrainsProperty::IsSoundOn()) return;
    StartWithSpread(sound);
}

void AudioManager::Pause(const std::string& sound) {
    Sound* s = Find(sound);
    if (!s) return;
    Spread(*s);
    s->source->Pause();
}
