#pragma once
// Tools for writing clips: a pose builder with Euler angles in degrees per bone, and key
// poses sampled over a clip's normalized time with eased blends.
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "art/CharacterRig.h"
#include "art/Poses.h"
#include "platform/Transform.h"

namespace art::posekit {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Angles in degrees, applied Z, then X, then Y like every transform of the game.
// Conventions on the character (facing +Z, its left side at +X):
// - a hanging limb swings forward with a negative X angle, back with a positive one;
// - the spine, neck and head lean forward with a positive X angle;
// - the left arm lifts out sideways with a positive Z angle, the right arm with a negative one;
// - knees and elbows bend with X: knees positive (shin back), elbows negative (forearm forward).
struct Build {
    Pose pose;
    Build& operator()(Bone b, float x, float y = 0.0f, float z = 0.0f) {
        pose[b] = engine::QuatFromEuler(glm::vec3(x, y, z));
        return *this;
    }
    // Mirrored pair: `z` and `y` flip sign for the right side.
    Build& Pair(Bone left, Bone right, float x, float y = 0.0f, float z = 0.0f) {
        (*this)(left, x, y, z);
        (*this)(right, x, -y, -z);
        return *this;
    }
    Build& Root(float x, float y, float z) {
        pose.rootOffset = glm::vec3(x, y, z);
        return *this;
    }
    operator Pose() const { return pose; }
};

inline float Smooth(float t) {
    t = std::fmin(std::fmax(t, 0.0f), 1.0f);
    return t * t * (3.0f - 2.0f * t);
}
inline float Wave(float t, float cycles = 1.0f, float phase = 0.0f) { return std::sin(kTau * (t * cycles + phase)); }

struct Key {
    float t;
    Pose pose;
};
// The pose at `t` (0..1) between key poses listed in time order, eased in and out.
inline Pose Sample(std::initializer_list<Key> keys, float t) {
    const Key* prev = keys.begin();
    if (t <= prev->t) return prev->pose;
    for (const Key* k = keys.begin() + 1; k != keys.end(); ++k) {
        if (t <= k->t) return Blend(prev->pose, k->pose, Smooth((t - prev->t) / std::fmax(k->t - prev->t, 1e-5f)));
        prev = k;
    }
    return prev->pose;
}

// Adds `extra`'s rotations on top of `base` (extra applied after), offsets summed.
inline Pose Layer(const Pose& base, const Pose& extra) {
    Pose out;
    for (std::size_t i = 0; i < out.rotation.size(); ++i) out.rotation[i] = base.rotation[i] * extra.rotation[i];
    out.rootOffset = base.rootOffset + extra.rootOffset;
    return out;
}

// The clips, by family (PosesLocomotion.cpp, PosesAttacks.cpp). `t` is the clip's position
// in 0..1 (looping clips wrap), `seconds` the time in the state.
Pose Idle(float t);
Pose Run(float t, float speed);
Pose WalkToOpponent(float t);
Pose Grading(float t);
Pose PoseOne(float t);
Pose PoseTwo(float t);
Pose Cry(float t);
Pose NpcWin(float t);
Pose GetKick(float t, float seconds);
Pose FinalIdle(float t);
Pose JudgeSit(float t);
Pose HopeAttack(float t);
Pose KickAttack(float t);
Pose MagicAttack(float t);
Pose PunchBoxingAttack(float t);
Pose HammerAttack(float t);
Pose ShootAttack(float t);

}  // namespace art::posekit
