/*
 * Poses are sampled by clip name, seconds in the state, phase (a fraction of the clip) and an
 * optional speed, then judged by measurement instead of against stored data. Distance folds bone
 * angles and root travel into one number that most thresholds here are written in, and Joint turns
 * a pose into a point in space for the checks on feet. The rig tests pin the bone order and the
 * rest skeleton that those measurements rest on. The pose tests then cover bad times, looping
 * against holding, stride, and blending between two states.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "art/CharacterRig.h"
#include "art/Poses.h"
#include "persistence/content/Looks.h"

using namespace art;

namespace {

// The isfinite test has to come before the length test: a comparison with NaN is false, so a NaN
// rotation would pass the length check alone. Rotations may stray from unit length by 0.001 at
// most.
bool Finite(const Pose& p) {
    for (const glm::quat& q : p.rotation) {
        if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z) || !std::isfinite(q.w)) return false;
        if (std::abs(glm::length(q) - 1.0f) > 1e-3f) return false;
    }
    return std::isfinite(p.rootOffset.x) && std::isfinite(p.rootOffset.y) && std::isfinite(p.rootOffset.z);
}

// How far apart two poses are: the largest bone angle (degrees) plus the root's travel.
float Distance(const Pose& a, const Pose& b) {
    float worst = 0.0f;
    for (std::size_t i = 0; i < a.rotation.size(); ++i) {
        // The conjugate of one rotation times the other is the turn that leads from a to b.
        const glm::quat q = glm::conjugate(glm::normalize(a.rotation[i])) * glm::normalize(b.rotation[i]);
        // q and -q are the same rotation, so abs(q.w) picks the shorter way round and keeps the
        // angle within 0 to 180 degrees. For a quarter turn both atan2 arguments are about 0.707,
        // which gives 45 degrees, doubled to 90. Near zero atan2 stays accurate where acos would
        // not.
        worst = std::max(worst, glm::degrees(2.0f * std::atan2(glm::length(glm::vec3(q.x, q.y, q.z)), std::abs(q.w))));
    }
    // Root travel is weighted so that 0.01 units count as much as one degree. A limit of 0.05
    // therefore also holds the root to within 0.0005 units.
    return worst + 100.0f * glm::length(a.rootOffset - b.rootOffset);
}

// The fourth column of a bone's matrix is its translation, so this is the joint's position on a
// body with default metrics.
glm::vec3 Joint(const Pose& p, Bone b) {
    const Skeleton sk = MakeSkeleton(BodyMetrics{});
    return glm::vec3(BoneMatrices(sk, p)[static_cast<std::size_t>(Index(b))][3]);
}

}  // namespace

TEST(ArtRig, BonesNamesParentsAndRestMatrices) {
    for (int i = 0; i < kBoneCount; ++i) {
        const Bone b = static_cast<Bone>(i);
        EXPECT_EQ(BoneFromName(BoneName(b)), b);
        const Bone parent = BoneParent(b);
        if (b == Bone::Root) {
            // Bone::Count does double duty: it means "no parent" here and "no such bone" in
            // BoneFromName.
            EXPECT_EQ(parent, Bone::Count);
        } else {
            EXPECT_LT(Index(parent), i) << "parents come first, so matrices build in one pass";
        }
    }
    EXPECT_EQ(BoneFromName("Tail"), Bone::Count);
    // At rest a joint sits at the sum of its chain's offsets.
    const Skeleton sk = MakeSkeleton(MetricsForBuild("curvy"));
    const auto mats = BoneMatrices(sk, Pose());
    for (int i = 0; i < kBoneCount; ++i) {
        glm::vec3 sum(0.0f);
        // The walk goes from the bone up to the root and ends because the root's parent is
        // Bone::Count. Plain addition matches the matrices only while a default Pose neither turns
        // a parent bone nor shifts the root.
        for (Bone b = static_cast<Bone>(i); b != Bone::Count; b = BoneParent(b)) sum += sk.restOffset[static_cast<std::size_t>(Index(b))];
        EXPECT_LT(glm::length(glm::vec3(mats[static_cast<std::size_t>(i)][3]) - sum), 1e-5f) << BoneName(static_cast<Bone>(i));
    }
    // The feet stand on the ground and the head is up top, for every build.
    for (std::string_view build : content::kBodyBuilds) {
        const Skeleton s = MakeSkeleton(MetricsForBuild(build));
        const auto m = BoneMatrices(s, Pose());
        // The foot joint is the ankle, so standing on y = 0 means sitting at exactly the ankle's
        // height.
        EXPECT_NEAR(m[static_cast<std::size_t>(Index(Bone::FootL))][3].y, s.metrics.ankle, 1e-4f) << build;
        EXPECT_GT(m[static_cast<std::size_t>(Index(Bone::Head))][3].y, 1.1f) << build;
    }
}

TEST(ArtRig, BlendGoesFromOnePoseToTheOther) {
    const Pose a = PoseFor("Idle", 0.0f, 0.0f), b = PoseFor("NpcWin", 0.2f, 0.25f);
    EXPECT_LT(Distance(Blend(a, b, 0.0f), a), 0.05f);
    EXPECT_LT(Distance(Blend(a, b, 1.0f), b), 0.05f);
    const Pose mid = Blend(a, b, 0.5f);
    // The halfway pose must be clear of both ends, which a blend that snaps to one side would
    // fail.
    EXPECT_GT(Distance(mid, a), 1.0f);
    EXPECT_GT(Distance(mid, b), 1.0f);
    EXPECT_NEAR(mid.rootOffset.y, (a.rootOffset.y + b.rootOffset.y) * 0.5f, 1e-5f);
}

TEST(ArtPoses, EveryClipGivesFinitePosesAtAnyTime) {
    // Each value serves as the phase and, times the clip's length, as the seconds, so negative,
    // huge, NaN and infinite input reaches both arguments.
    const float times[] = {0.0f, 0.13f, 0.5f, 0.999f, 1.0f, 3.7f, 250.5f, -2.0f, std::numeric_limits<float>::quiet_NaN(),
                           std::numeric_limits<float>::infinity()};
    for (const ClipInfo& clip : RunnerClips()) {
        EXPECT_GT(clip.length, 0.0f) << clip.name;
        // Addresses are compared, so FindClip must return the entry in the RunnerClips table
        // itself, not a copy. A second clip with the same name would fail here too.
        EXPECT_EQ(FindClip(clip.name), &clip);
        for (float t : times)
            for (float speed : {0.0f, 0.5f, 1.1f, 40.0f})
                EXPECT_TRUE(Finite(PoseFor(clip.name, t * clip.length, t, {speed}))) << clip.name << " at " << t;
    }
    // The two lookups treat an unknown name differently: FindClip returns null, while PoseFor
    // falls back to a pose.
    EXPECT_EQ(FindClip("Dance"), nullptr);
    EXPECT_LT(Distance(PoseFor("Dance", 1.0f, 0.3f), PoseFor("Idle", 1.0f, 0.3f)), 0.01f) << "an unknown state idles";
}

TEST(ArtPoses, TheAnimatorsStatesAndAttacksHaveTheirClips) {
    // Every finishing attack's trigger is a clip that lands its hit partway through.
    for (const content::FinishingAttack& attack : content::kFinishingAttacks) {
        const ClipInfo* clip = FindClip(attack.trigger);
        ASSERT_NE(clip, nullptr) << attack.trigger;
        EXPECT_FALSE(clip->loop);
        EXPECT_GT(clip->impact, 0.1f);
        EXPECT_LT(clip->impact, 0.9f);
        // The impact is a fraction of the clip, so it is passed as the phase unchanged and
        // multiplied by the length to get seconds.
        const Pose start = PoseFor(clip->name, 0.0f, 0.0f), hit = PoseFor(clip->name, clip->impact * clip->length, clip->impact);
        EXPECT_GT(Distance(start, hit), 25.0f) << clip->name << " strikes a real blow";
    }
    // States are looked up by these exact strings, so renaming a clip breaks its state.
    for (std::string_view name : {"Run", "Idle", "Grading", "PoseOne", "PoseTwo", "walkToOpponent", "Cry", "NpcWin", "get_kick",
                                  "final_idle", "win1", "win2", "win3", "win4", "win5"})
        EXPECT_NE(FindClip(name), nullptr) << name;
}

TEST(ArtPoses, ShowAndReactionPosesDifferFromIdle) {
    const Pose idle = PoseFor("Idle", 0.0f, 0.0f);
    for (std::string_view name : {"Run", "walkToOpponent", "Grading", "PoseOne", "PoseTwo", "Cry", "NpcWin", "get_kick", "final_idle"}) {
        const ClipInfo* clip = FindClip(name);
        // Held poses are compared once they have settled, cycles a quarter in.
        const float t = clip->loop ? 0.25f : 0.9f;
        EXPECT_GT(Distance(PoseFor(name, t * clip->length, t), idle), 20.0f) << name;
    }
    EXPECT_GT(Distance(PoseFor("PoseOne", 1.2f, 0.9f), PoseFor("PoseTwo", 1.2f, 0.9f)), 20.0f) << "the two finish poses differ";
}

TEST(ArtPoses, LoopsJoinUpAndHeldPosesHold) {
    for (const ClipInfo& clip : RunnerClips()) {
        if (clip.loop) {
            if (clip.name == "get_kick") continue;  // tumbles on with the seconds in the state
            // The seconds stay at 0 so that only the phase moves the pose. Phase 1.0 is where a
            // cycle starts over, so a jump between its end and its start would show here.
            EXPECT_LT(Distance(PoseFor(clip.name, 0.0f, 0.9999f), PoseFor(clip.name, 0.0f, 1.0f)), 2.0f) << clip.name;
            // Phases 0.25 and 3.25 are the same point in the cycle, three rounds apart.
            EXPECT_LT(Distance(PoseFor(clip.name, 0.0f, 0.25f), PoseFor(clip.name, 0.0f, 3.25f)), 0.01f) << clip.name;
        } else {
            EXPECT_LT(Distance(PoseFor(clip.name, 0.0f, 1.0f), PoseFor(clip.name, 0.0f, 7.0f)), 0.01f) << clip.name << " holds its end";
        }
    }
}

TEST(ArtPoses, RunStrideFollowsTheAnimatorSpeedAndKeepsFeetOnTheGround) {
    // Samples one cycle at 40 phases and returns the widest front-to-back gap between the feet.
    auto stride = [](float speed) {
        float widest = 0.0f;
        for (int i = 0; i < 40; ++i) {
            const Pose p = PoseFor("Run", 0.0f, static_cast<float>(i) / 40.0f, {speed});
            widest = std::max(widest, std::abs(Joint(p, Bone::FootL).z - Joint(p, Bone::FootR).z));
        }
        return widest;
    };
    EXPECT_GT(stride(1.1f), stride(0.5f) * 1.2f) << "stations slow the cycle to 0.5: shorter steps";
    for (int i = 0; i < 40; ++i) {
        const Pose p = PoseFor("Run", 0.0f, static_cast<float>(i) / 40.0f, {1.1f});
        // The lower foot is measured at each phase, so either leg may carry the runner. The band
        // is two-sided: the foot may neither float nor sink by more than 0.06.
        const float lowest = std::min(Joint(p, Bone::FootL).y, Joint(p, Bone::FootR).y);
        EXPECT_NEAR(lowest, BodyMetrics{}.ankle, 0.06f) << "one foot near the ground at phase " << i;
    }
}

TEST(ArtPoses, KnockOffTumblesOverTimeAndBlendsFollowTheWeight) {
    // Both samples share phase 0.1, so any difference comes from the seconds alone.
    const Pose early = PoseFor("get_kick", 0.05f, 0.1f), later = PoseFor("get_kick", 0.6f, 0.1f);
    EXPECT_GT(Distance(early, later), 60.0f) << "the spin goes on with the seconds in the state";
    EXPECT_GT(later.rootOffset.y, 0.2f) << "sent flying";

    // A StateSample holds the name, seconds and phase in PoseFor's order. The blend weight belongs
    // to the second sample: 0 gives pure Run, 1 pure Cry.
    const StateSample run{"Run", 0.3f, 0.5f}, cry{"Cry", 0.1f, 0.05f};
    EXPECT_LT(Distance(PoseForBlend(run, cry, 0.0f), PoseFor("Run", 0.3f, 0.5f)), 0.05f);
    EXPECT_LT(Distance(PoseForBlend(run, cry, 1.0f), PoseFor("Cry", 0.1f, 0.05f)), 0.05f);
    // With an empty first sample the weight of 0.3 is ignored and the second state shows in full.
    EXPECT_LT(Distance(PoseForBlend({}, cry, 0.3f), PoseFor("Cry", 0.1f, 0.05f)), 0.05f) << "nothing to blend from";
}
