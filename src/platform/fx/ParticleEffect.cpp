/*
 * Runs one particle effect on the CPU, from emission to the death of its last particle. Playing
 * merely resets the cycle state; `Simulate` does the work, first ageing and moving the living
 * particles, then emitting new ones through `Emit`, and at last deciding whether the effect is
 * over. Stopping ends emission but leaves the particles to later steps. The public calls pass
 * through `ForEachInTree`, which applies the matching private step to this effect or to its whole
 * subtree.
 */
#include "platform/fx/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/Engine.h"
#include "platform/fx/ParticleEffectSystem.h"

namespace engine {

namespace {

// Replaces NaN and infinity, which would otherwise pass through the min and max calls and spread
// into every particle.
float Finite(float v, float fallback = 0.0f) { return std::isfinite(v) ? v : fallback; }

// Two unit vectors perpendicular to `axis` (and to each other).
void Basis(const glm::vec3& axis, glm::vec3& u, glm::vec3& v) {
    // `axis` must have unit length. The helper switches to x when the axis is nearly vertical,
    // since the cross product with y would be close to zero and could not be normalised.
    const glm::vec3 helper = std::abs(axis.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    u = glm::normalize(glm::cross(helper, axis));
    v = glm::cross(axis, u);
}

}  // namespace

void ParticleEffect::Awake() { engine().system<ParticleEffectSystem>().Register(*this); }

void ParticleEffect::OnEnable() {
    if (settings.playOnAwake) PlaySelf();
}

// Both steps are needed: with `playing_` left set, `PlaySelf` would return early when the object
// is shown again.
void ParticleEffect::OnDisable() {
    StopSelf();
    ClearSelf();
}

void ParticleEffect::ForEachInTree(bool withChildren, void (ParticleEffect::*op)()) {
    if (!withChildren) {
        (this->*op)();
        return;
    }
    // Refs: stopping or playing one effect never removes another, but stay safe anyway.
    std::vector<Ref<ParticleEffect>> tree;
    for (ParticleEffect* e : gameObject().GetComponentsInChildren<ParticleEffect>(true)) tree.emplace_back(e);
    for (const auto& e : tree)
        if (e) ((*e).*op)();
}

void ParticleEffect::Play(bool withChildren) { ForEachInTree(withChildren, &ParticleEffect::PlaySelf); }
void ParticleEffect::Stop(bool withChildren) { ForEachInTree(withChildren, &ParticleEffect::StopSelf); }
void ParticleEffect::Clear(bool withChildren) { ForEachInTree(withChildren, &ParticleEffect::ClearSelf); }

// Playing twice neither restarts the cycle nor repeats the burst. Particles left from an earlier
// play are kept, and the random sequence runs on. Nothing is emitted before the next `Simulate`.
void ParticleEffect::PlaySelf() {
    // A hidden effect does not play: it would never advance, so it would never end.
    if (playing_ || !gameObject().activeInHierarchy() || destroyRequested()) return;
    playing_ = true;
    stopped_ = false;
    cycleOver_ = false;
    cycleTime_ = 0.0f;
    emitDebt_ = 0.0f;
    burstDone_ = false;
}

void ParticleEffect::StopSelf() {
    playing_ = false;
    stopped_ = true;
}

void ParticleEffect::ClearSelf() { particles_.clear(); }

// Reads the children's state directly instead of calling their `IsAlive`, which would walk the
// same subtrees again.
bool ParticleEffect::IsAlive(bool withChildren) const {
    if (playing_ || !particles_.empty()) return true;
    if (!withChildren) return false;
    for (const ParticleEffect* e : gameObject().GetComponentsInChildren<ParticleEffect>(true))
        if (e != this && (e->playing_ || !e->particles_.empty())) return true;
    return false;
}

// Local particles are converted when asked for, so they follow the object; world particles stay
// where they were emitted.
glm::vec3 ParticleEffect::WorldPosition(const Particle& p) const {
    return settings.space == ParticleSpace::Local ? transform().TransformPoint(p.position) : p.position;
}

void ParticleEffect::Emit(int count) {
    // With a cap of 1000 and 990 alive, a request for 25 makes 10; the other 15 are dropped, not
    // owed. A negative cap counts as 0.
    const int room = std::max(0, settings.maxParticles) - static_cast<int>(particles_.size());
    count = std::min(count, room);
    if (count <= 0) return;
    // Seeding waits for the first real emission, so changing `settings.seed` after that has no
    // effect.
    if (!seeded_) {
        rng_.Seed(settings.seed != 0 ? settings.seed : engine().system<ParticleEffectSystem>().NextSeed());
        seeded_ = true;
    }
    const bool world = settings.space == ParticleSpace::World;
    // Positions go through the full matrix but directions only through the rotation, so the
    // object's scale stretches the start sphere and leaves the speed alone.
    const glm::mat4 toWorld = world ? transform().localToWorldMatrix() : glm::mat4(1.0f);
    const glm::quat rot = world ? transform().rotation() : glm::quat(1, 0, 0, 0);

    glm::vec3 axis = settings.direction;
    // A zero direction falls back to straight up.
    axis = glm::dot(axis, axis) > 1e-12f ? glm::normalize(axis) : glm::vec3(0, 1, 0);
    glm::vec3 u, v;
    Basis(axis, u, v);
    const float spread = glm::radians(std::clamp(Finite(settings.spreadAngle), 0.0f, 180.0f));
    const float cosSpread = std::cos(spread);
    const float lifeLo = std::max(0.0f, Finite(settings.lifetimeMin));
    // Reversed limits collapse to the lower one: a minimum of 3 with a maximum of 1 gives 3.
    const float lifeHi = std::max(lifeLo, Finite(settings.lifetimeMax));
    const float speedLo = Finite(settings.speedMin);
    const float speedHi = std::max(speedLo, Finite(settings.speedMax));
    const float radius = std::max(0.0f, Finite(settings.emitRadius));

    particles_.reserve(particles_.size() + static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Uniform over the cone's cap of directions.
        const float cosT = 1.0f - rng_.Value() * (1.0f - cosSpread);
        const float sinT = std::sqrt(std::max(0.0f, 1.0f - cosT * cosT));
        const float phi = rng_.Value() * glm::two_pi<float>();
        const glm::vec3 dir = axis * cosT + (u * std::cos(phi) + v * std::sin(phi)) * sinT;
        glm::vec3 start(0.0f);
        if (radius > 0.0f) {
            const float z = rng_.Range(-1.0f, 1.0f), a = rng_.Value() * glm::two_pi<float>();
            const float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
            // The cube root spreads the starts evenly through the volume: a draw of 0.125 lands at
            // half the radius, which encloses an eighth of the sphere.
            start = glm::vec3(s * std::cos(a), s * std::sin(a), z) * (radius * std::cbrt(rng_.Value()));
        }
        Particle p;
        p.position = glm::vec3(toWorld * glm::vec4(start, 1.0f));
        p.velocity = rot * dir * rng_.Range(speedLo, speedHi);
        p.lifetime = rng_.Range(lifeLo, lifeHi);
        p.size = settings.startSize;
        p.color = settings.startColor;
        particles_.push_back(p);
    }
}

void ParticleEffect::Simulate(float dt) {
    // Time never runs backwards; a negative or non-finite step counts as 0.
    dt = std::max(0.0f, Finite(dt));
    if (!playing_ && particles_.empty()) return;

    // Age and move what is alive; the dead are swapped out (drawing order does not matter).
    glm::vec3 g = settings.gravity;
    // Gravity is given in world axes, so for local particles it is turned into the object's frame.
    if (settings.space == ParticleSpace::Local) g = glm::inverse(transform().rotation()) * g;
    const glm::vec3 dv = g * dt;
    const float s0 = settings.startSize, s1 = settings.endSize;
    const glm::vec4 c0 = settings.startColor, c1 = settings.endColor;
    std::size_t n = particles_.size();
    for (std::size_t i = 0; i < n;) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle moves into this slot and has not been aged yet, so `i` stays where
            // it is.
            p = particles_[n - 1];
            --n;
            continue;
        }
        p.velocity += dv;
        p.position += p.velocity * dt;
        // The test above removed particles with lifetime 0, so the division holds and t stays
        // below 1.
        const float t = p.age / p.lifetime;
        p.size = s0 + (s1 - s0) * t;
        p.color = c0 + (c1 - c0) * t;
        ++i;
    }
    particles_.resize(n);

    if (playing_ && !stopped_ && !cycleOver_) {
        const float duration = Finite(settings.duration);
        const float rate = std::max(0.0f, Finite(settings.rate));
        // Emission follows ageing, so new particles keep age 0 and their start look until the next
        // step.
        if (!burstDone_) {
            Emit(settings.burstCount);
            burstDone_ = true;
        }
        if (!(duration > 0.0f)) {
            cycleOver_ = true;  // no duration: a single burst, even when marked looping
        } else {
            // Splits the step at cycle ends. With duration 1, cycle time 0.75, dt 0.5 and rate 10,
            // the first 0.25 s owes 2.5 and emits 2; the cycle wraps and bursts; the next 0.25 s
            // brings the debt to 3 and emits 3.
            float left = dt;
            int cycles = 0;
            while (left > 0.0f && !cycleOver_) {
                const float step = std::min(left, duration - cycleTime_);
                emitDebt_ += rate * step;
                const float whole = std::floor(emitDebt_);
                emitDebt_ -= whole;
                // Capped before the cast, because a float beyond the range of int has no defined
                // conversion.
                Emit(static_cast<int>(std::min(whole, 1e6f)));
                cycleTime_ += step;
                left -= step;
                if (duration - cycleTime_ <= 1e-6f) cycleTime_ = duration;  // rounding must not leave a sliver
                if (cycleTime_ >= duration) {
                    if (!settings.looping) {
                        cycleOver_ = true;
                        break;
                    }
                    cycleTime_ = 0.0f;
                    Emit(settings.burstCount);
                    // The rest of the step is dropped then: a duration of 0.00001 s would need
                    // about 1600 cycles for a 16 ms frame.
                    if (++cycles >= 1000) break;  // a tiny duration must not spin the frame
                }
            }
        }
    }
    // Checked after emission, so a burst from this very step keeps the effect playing until its
    // particles have died.
    if (playing_ && cycleOver_ && particles_.empty()) playing_ = false;
}

}  // namespace engine
