/*
 * Holds references to the sources, owns the mixer groups and the backend, and drives them all from
 * one phase of the frame. Sources register themselves in Awake and are dropped here after their
 * references turn null, so the queries in between skip null entries.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioClipLibrary.h"

namespace engine {

void AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = std::move(backend);
    if (!backend_) return;
    for (AudioSource* s : sources()) {
        backend_->sourceCreated(*s);
        // Forgets what an earlier backend was sent; otherwise PushVolume would see an unchanged
        // volume and leave the new one untold.
        s->sentVolume_ = -1.0f;
        s->PushVolume();
        backend_->setPitch(*s, s->pitch());
        backend_->setLoop(*s, s->loop());
    }
    engine_.system<AudioClipLibrary>().LoadAllData();
}

AudioMixerGroup& AudioSystem::mixerGroup(const std::string& name) {
    if (AudioMixerGroup* g = findMixerGroup(name)) return *g;
    // Groups are held by pointer, so references handed out earlier stay valid when the vector
    // grows.
    groups_.push_back(std::make_unique<AudioMixerGroup>(name));
    return *groups_.back();
}

AudioMixerGroup* AudioSystem::findMixerGroup(std::string_view name) const {
    for (const auto& g : groups_)
        if (g->name == name) return g.get();
    return nullptr;
}

void AudioSystem::Register(AudioSource& source) {
    // A second registration would make the source advance twice per frame.
    for (const auto& s : sources_)
        if (s.get() == &source) return;
    sources_.emplace_back(source);
}

std::vector<AudioSource*> AudioSystem::sources() const {
    std::vector<AudioSource*> out;
    for (const auto& s : sources_)
        if (s) out.push_back(s.get());
    return out;
}

int AudioSystem::playingCount() const {
    int n = 0;
    for (const auto& s : sources_)
        if (s && s->isPlaying()) ++n;
    return n;
}

void AudioSystem::OnPhase(Phase phase) {
    if (phase != Phase::Animation) return;
    sources_.erase(std::remove_if(sources_.begin(), sources_.end(), [](const Ref<AudioSource>& s) { return !s; }),
                   sources_.end());
    // Sound runs on real time: a slowed or paused game does not stretch it.
    const float dt = engine_.time().unscaledDeltaTime;
    for (const auto& r : sources_)
        if (AudioSource* s = r.get(); s && s->awoken()) s->Advance(dt);
    // Runs after the sources have advanced, so the backend updates against this frame's state.
    if (backend_) backend_->update();
}

}  // namespace engine
