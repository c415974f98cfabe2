/*
 * Turns an animator state name and its time into a pose. A constant clip table gives each name its
 * length, looping and impact time; PoseFor looks the name up, reduces the time to one pass and
 * hands it to the matching clip function. The preview clips go through a helper that adds a return
 * to idle. PoseForBlend follows that path for two states and mixes the results.
 */
#include "art/Poses.h"

#include <algorithm>
#include <cmath>

#include "art/PoseKit.h"

namespace art {

namespace {

// Idle must stay first, because PoseFor falls back on index 0. An impact value has to equal the
// time of the impact key in that attack's Sample list.
constexpr ClipInfo kClips[] = {
    {"Idle", 3.0f, true, -1.0f},
    {"Run", 0.56f, true, -1.0f},
    {"walkToOpponent", 0.7f, true, -1.0f},
    {"Grading", 2.4f, true, -1.0f},
    {"PoseOne", 1.4f, false, -1.0f},
    {"PoseTwo", 1.4f, false, -1.0f},
    {"HopeAttack", 1.4f, false, 0.55f},
    {"KickAttack", 1.2f, false, 0.45f},
    {"MagicAttack", 1.6f, false, 0.6f},
    {"PunchBoxingAttack", 1.4f, false, 0.55f},
    {"HammerAttack", 1.6f, false, 0.5f},
    {"ShootAttack", 1.4f, false, 0.4f},
    {"Cry", 1.6f, true, -1.0f},
    {"NpcWin", 0.9f, true, -1.0f},
    {"get_kick", 0.5f, true, -1.0f},
    {"final_idle", 2.5f, true, -1.0f},
    // The judges behind their desk: seated, nodding along.
    {"judge_sit", 3.2f, true, -1.0f},
    // The shop's finisher preview: the first five attacks, played over and over.
    {"win1", 1.9f, true, -1.0f},
    {"win2", 1.7f, true, -1.0f},
    {"win3", 2.1f, true, -1.0f},
    {"win4", 1.9f, true, -1.0f},
    {"win5", 2.1f, true, -1.0f},
};

// A preview pass plays the attack, then eases back to the stance the next pass starts from.
Pose Preview(Pose (*attack)(float), float t, float attackLength, float passLength) {
    const float seconds = t * passLength;
    if (seconds <= attackLength) return attack(seconds / attackLength);
    // For win1 at t = 0.9, 1.71 of 1.9 seconds have passed, so rest = 0.31 / 0.5 = 0.62 of the way
    // back to idle.
    const float rest = (seconds - attackLength) / std::max(passLength - attackLength, 1e-3f);
    return Blend(attack(1.0f), posekit::Idle(0.0f), posekit::Smooth(rest));
}

}  // namespace

std::span<const ClipInfo> RunnerClips() { return kClips; }

const ClipInfo* FindClip(std::string_view name) {
    for (const ClipInfo& c : kClips)
        if (c.name == name) return &c;
    return nullptr;
}

Pose PoseFor(std::string_view state, float timeInState, float normalizedTime, const PoseParams& params) {
    using namespace posekit;
    const ClipInfo* clip = FindClip(state);
    if (!clip) clip = &kClips[0];
    float t = std::isfinite(normalizedTime) ? normalizedTime : 0.0f;
    // Looping clips keep the fraction, so 2.25 gives 0.25 and -0.25 gives 0.75; the others clamp,
    // so 1.7 holds the final pose.
    t = clip->loop ? t - std::floor(t) : std::clamp(t, 0.0f, 1.0f);
    const float seconds = std::isfinite(timeInState) ? std::max(0.0f, timeInState) : 0.0f;
    // Dispatch goes by the clip's own name, so an unknown state counts as Idle from here and
    // reaches the last return.
    const std::string_view n = clip->name;
    if (n == "Run") return Run(t, params.runSpeed);
    if (n == "walkToOpponent") return WalkToOpponent(t);
    if (n == "Grading") return Grading(t);
    if (n == "PoseOne") return PoseOne(t);
    if (n == "PoseTwo") return PoseTwo(t);
    if (n == "HopeAttack") return HopeAttack(t);
    if (n == "KickAttack") return KickAttack(t);
    if (n == "MagicAttack") return MagicAttack(t);
    if (n == "PunchBoxingAttack") return PunchBoxingAttack(t);
    if (n == "HammerAttack") return HammerAttack(t);
    if (n == "ShootAttack") return ShootAttack(t);
    if (n == "Cry") return Cry(t);
    if (n == "NpcWin") return NpcWin(t);
    if (n == "get_kick") return GetKick(t, seconds);
    if (n == "final_idle") return FinalIdle(t);
    if (n == "judge_sit") return JudgeSit(t);
    // The literal seconds must equal the attack's own length in kClips, or the preview plays it at
    // another speed.
    if (n == "win1") return Preview(&HopeAttack, t, 1.4f, clip->length);
    if (n == "win2") return Preview(&KickAttack, t, 1.2f, clip->length);
    if (n == "win3") return Preview(&MagicAttack, t, 1.6f, clip->length);
    if (n == "win4") return Preview(&PunchBoxingAttack, t, 1.4f, clip->length);
    if (n == "win5") return Preview(&HammerAttack, t, 1.6f, clip->length);
    return Idle(t);
}

Pose PoseForBlend(const StateSample& previous, const StateSample& current, float weight, const PoseParams& params) {
    const Pose to = PoseFor(current.name, current.timeInState, current.normalizedTime, params);
    // An empty previous name means there is nothing to blend from; passed on to PoseFor, it would
    // mix in idle.
    if (previous.name.empty() || weight >= 1.0f) return to;
    const Pose from = PoseFor(previous.name, previous.timeInState, previous.normalizedTime, params);
    return Blend(from, to, std::clamp(weight, 0.0f, 1.0f));
}

}  // namespace art
