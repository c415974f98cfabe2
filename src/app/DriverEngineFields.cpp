// `get` fields of the engine's presentation components: animator state and parameters,
// particle effects, audio sources.
#include "app/Driver.h"
#include "app/DriverState.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/fx/ParticleEffect.h"

namespace dressup {

namespace {

// Reads only the field that matches the type, so the parameter's other fields never reach the
// answer.
DriverJson ParameterValue(const engine::AnimatorParameterValue& p) {
    switch (p.type) {
        case engine::AnimatorParameterType::Float:
            return Rounded(p.floatValue, 5);
        case engine::AnimatorParameterType::Int:
            return p.intValue;
        case engine::AnimatorParameterType::Bool:
        // Triggers share the boolean field, so a trigger reads as true or false.
        case engine::AnimatorParameterType::Trigger:
            return p.boolValue;
    }
    // The switch has no default; a type value outside the listed ones ends here and is reported as
    // null.
    return nullptr;
}

}  // namespace

// Each provider puts its fields under a key of its own, so an object with an animator and an audio
// source shows both without a clash.
void AddEngineGetFields(DriverExtensions& ext) {
    ext.AddComponentFields<engine::Animator>("animator", [](const engine::Animator& a, DriverJson& out) {
        DriverJson anim;
        anim["state"] = a.currentStateName();
        anim["normalizedTime"] = Rounded(a.normalizedTime(), 4);
        anim["inTransition"] = a.IsInTransition();
        // Starting from an empty object makes an animator without parameters report {} rather than
        // null.
        DriverJson params = DriverJson::object();
        for (const auto& p : a.parameters()) params[p.name] = ParameterValue(p);
        anim["parameters"] = std::move(params);
        out["animator"] = std::move(anim);
    });
    ext.AddComponentFields<engine::ParticleEffect>("particles", [](const engine::ParticleEffect& p, DriverJson& out) {
        out["particles"] = DriverJson{{"playing", p.isPlaying()}, {"count", p.particleCount()}};
    });
    ext.AddComponentFields<engine::AudioSource>("audio", [](const engine::AudioSource& a, DriverJson& out) {
        DriverJson audio;
        audio["playing"] = a.isPlaying();
        // A source without a clip reports null, so the key is present either way.
        audio["clip"] = a.clip() ? DriverJson(a.clip()->name) : DriverJson(nullptr);
        audio["volume"] = Rounded(a.volume(), 4);
        audio["loop"] = a.loop();
        out["audio"] = std::move(audio);
    });
}

}  // namespace dressup
