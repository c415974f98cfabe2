#pragma once
// A particle effect (outfit change, praise burst, hit flash, confetti): emits particles in a
// cone, moves and ages them in the core, so the headless build knows exactly when an
// effect has ended. The desktop renderer draws `particles()` as camera-facing quads.
//
// Play starts emitting (a playing effect goes on); Stop ends emission and lets the
// particles finish; Clear removes them. An effect plays until its duration is over and its
// last particle has died; a looping one until stopped. Play on awake starts it every time
// its object is shown; hiding the object stops and clears it.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "platform/Component.h"
#include "platform/Random.h"

namespace engine {

enum class ParticleSpace { World, Local };

struct ParticleSettings {
    float duration = 1.0f;  // seconds of emission per cycle
    bool looping = false;
    bool playOnAwake = true;
    int maxParticles = 1000;  // the cap: emission waits while the effect is full
    int burstCount = 0;       // emitted at the start of every cycle
    float rate = 10.0f;       // emitted per second during a cycle
    float lifetimeMin = 1.0f, lifetimeMax = 1.0f;
    float speedMin = 1.0f, speedMax = 1.0f;
    glm::vec3 direction{0.0f, 1.0f, 0.0f};  // cone axis in the object's local space
    float spreadAngle = 25.0f;              // cone half-angle in degrees (180 = every way)
    float emitRadius = 0.0f;                // particles start within this sphere around the object
    float startSize = 0.1f, endSize = 0.1f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    glm::vec3 gravity{0.0f};  // world units per second squared
    ParticleSpace space = ParticleSpace::World;
    bool additive = false;        // for the renderer: add light instead of blending over
    bool useUnscaledTime = false; // effects on a paused screen
    std::uint64_t seed = 0;       // 0: derived from the engine seed and the effect's creation order
};

struct Particle {
    glm::vec3 position{0.0f};  // world space, or the effect's local space when simulated locally
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.1f;
    glm::vec4 color{1.0f};
};

class ParticleEffect : public Component {
public:
    ParticleEffect() = default;
    explicit ParticleEffect(const ParticleSettings& s) : settings(s) {}

    ParticleSettings settings;

    // `withChildren`: also the effects on objects below this one, as a composed effect expects.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emitting, or its cycle is over but particles are still alive; false right after Stop.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && !stopped_ && !cycleOver_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    // Anything left to see: playing or particles alive (children included when asked).
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current cycle.
    float time() const { return cycleTime_; }

    // Steps the effect by `dt` seconds (the particle system calls it every frame).
    void Simulate(float dt);
    // For the renderer: world position of a particle.
    glm::vec3 WorldPosition(const Particle& p) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Emit(int count);
    void ForEachInTree(bool withChildren, void (ParticleEffect::*op)());
    void PlaySelf();
    void StopSelf();
    void ClearSelf();

    std::vector<Particle> particles_;
    Rng rng_;
    bool seeded_ = false;
    bool playing_ = false;
    bool stopped_ = false;    // emission ended by Stop
    bool cycleOver_ = false;  // a non-looping effect's duration has passed
    float cycleTime_ = 0.0f;
    float emitDebt_ = 0.0f;   // fractional particles owed by the rate
    bool burstDone_ = false;
};

}  // namespace engine
