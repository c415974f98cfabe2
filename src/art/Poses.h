#pragma once
// The runner's animation clips as procedural poses, by the animator's state names: the run
// cycle (its speed follows the animator's "time" float), idle, the finish show's "Grading",
// "PoseOne" and "PoseTwo", the walk up to the opponent, the six finishing attacks, "Cry",
// "NpcWin", "get_kick" with the knock-off, and "final_idle". The shop's finisher preview
// states "win1".."win5" play the first five attacks; "judge_sit" seats the finish's judges.
#include <span>
#include <string_view>

#include "art/CharacterRig.h"

namespace art {

struct ClipInfo {
    std::string_view name;
    float length;   // seconds of one pass at speed 1
    bool loop;
    float impact;   // normalized time at which an attack lands (its hit operation is due); < 0: none
};

// Every clip, in a fixed order (the animator controller of a runner is built from these).
std::span<const ClipInfo> RunnerClips();
// Null for a name that is not a clip.
const ClipInfo* FindClip(std::string_view name);

struct PoseParams {
    float runSpeed = 1.1f;  // the animator's "time": 0 freezes the stride, 0.5 at stations, 1.1 walking
};

// The pose of a state at a moment: `normalizedTime` counts passes (2.25 = a quarter into the
// third), `timeInState` is seconds since the state was entered. A name that is not a clip
// gives the idle pose.
Pose PoseFor(std::string_view state, float timeInState, float normalizedTime, const PoseParams& params = {});

// The pose while the animator blends from a previous state into the current one (`weight`
// of the current state, 0..1).
struct StateSample {
    std::string_view name;
    float timeInState = 0.0f;
    float normalizedTime = 0.0f;
};
Pose PoseForBlend(const StateSample& previous, const StateSample& current, float weight, const PoseParams& params = {});

}  // namespace art
