/*
 * Turns a build name into body proportions, proportions into rest offsets, and a skeleton plus a
 * pose into one matrix per bone. MetricsForBuild feeds MakeSkeleton, whose result goes to
 * BoneMatrices together with a pose that may come from Blend; BoneMatrices calls BoneLocal for
 * each bone. The name and parent tables are indexed by the Bone enum, so a change to the enum's
 * order must be made in both.
 */
#include "art/CharacterRig.h"

#include <glm/gtc/matrix_transform.hpp>

namespace art {

namespace {
constexpr std::string_view kNames[kBoneCount] = {
    "Root",       "Hips",       "Spine",  "Neck",       "Head",       "UpperArm.L", "LowerArm.L", "Hand.L", "UpperArm.R",
    "LowerArm.R", "Hand.R",     "UpperLeg.L", "LowerLeg.L", "Foot.L", "UpperLeg.R", "LowerLeg.R", "Foot.R"};
// Bone::Count marks the root, which has no parent. Each other entry has a lower index than its own
// bone, which lets BoneMatrices finish in one pass.
constexpr Bone kParents[kBoneCount] = {
    Bone::Count,     Bone::Root,      Bone::Hips,      Bone::Spine,     Bone::Neck,      Bone::Spine,
    Bone::UpperArmL, Bone::LowerArmL, Bone::Spine,     Bone::UpperArmR, Bone::LowerArmR, Bone::Hips,
    Bone::UpperLegL, Bone::LowerLegL, Bone::Hips,      Bone::UpperLegR, Bone::LowerLegR};
}  // namespace

// Bone::Count and other values outside the table give "?", which BoneFromName turns back into
// Bone::Count.
std::string_view BoneName(Bone b) {
    const int i = Index(b);
    return i >= 0 && i < kBoneCount ? kNames[i] : std::string_view("?");
}

Bone BoneFromName(std::string_view name) {
    for (int i = 0; i < kBoneCount; ++i)
        if (kNames[i] == name) return static_cast<Bone>(i);
    return Bone::Count;
}

Bone BoneParent(Bone b) {
    const int i = Index(b);
    return i >= 0 && i < kBoneCount ? kParents[i] : Bone::Count;
}

// Starts from the defaults of BodyMetrics, and each branch overwrites only what differs: "curvy"
// keeps both leg lengths at 0.35. Changing a default therefore also changes the builds that leave
// that field alone.
BodyMetrics MetricsForBuild(std::string_view build) {
    BodyMetrics m;
    if (build == "slim") {
        m.shoulder = 0.155f;
        m.waist = {0.1f, 0.076f};
        m.chest = {0.128f, 0.086f};
        m.pelvis = {0.13f, 0.095f};
        m.arm = 0.035f;
        m.forearm = 0.03f;
        m.thigh = 0.058f;
        m.calf = 0.043f;
        m.legUpper = m.legLower = 0.365f;
    } else if (build == "curvy") {
        m.shoulder = 0.165f;
        m.hip = 0.088f;
        m.waist = {0.118f, 0.088f};
        m.chest = {0.148f, 0.1f};
        m.pelvis = {0.168f, 0.118f};
        m.bust = 0.028f;
        m.arm = 0.043f;
        m.forearm = 0.036f;
        m.thigh = 0.076f;
        m.calf = 0.052f;
    } else if (build == "athletic") {
        m.shoulder = 0.182f;
        m.waist = {0.12f, 0.088f};
        m.chest = {0.16f, 0.104f};
        m.pelvis = {0.142f, 0.104f};
        m.arm = 0.048f;
        m.forearm = 0.04f;
        m.thigh = 0.072f;
        m.calf = 0.054f;
    } else if (build == "petite") {
        m.shoulder = 0.15f;
        m.hip = 0.074f;
        m.waist = {0.106f, 0.08f};
        m.chest = {0.128f, 0.088f};
        m.pelvis = {0.134f, 0.098f};
        m.arm = 0.037f;
        m.forearm = 0.032f;
        m.thigh = 0.061f;
        m.calf = 0.045f;
        m.headRadius = 0.228f;
        m.armUpper = 0.22f;
        m.armLower = 0.2f;
        m.legUpper = m.legLower = 0.3f;
        m.torso = 0.32f;
    }
    return m;
}

Skeleton MakeSkeleton(const BodyMetrics& m) {
    Skeleton s;
    s.metrics = m;
    auto at = [&](Bone b) -> glm::vec3& { return s.restOffset[static_cast<std::size_t>(Index(b))]; };
    // Adds up the leg so the feet meet the ground: with the defaults 0.065 + 0.35 + 0.35 + 0.04 =
    // 0.805. The 0.04 cancels the drop from hips to hip joints below, leaving the ankles at 0.065.
    const float hipHeight = m.ankle + m.legLower + m.legUpper + 0.04f;
    at(Bone::Root) = glm::vec3(0.0f);
    at(Bone::Hips) = glm::vec3(0.0f, hipHeight, 0.0f);
    at(Bone::Spine) = glm::vec3(0.0f, 0.09f, 0.0f);
    at(Bone::Neck) = glm::vec3(0.0f, m.torso, -0.005f);
    at(Bone::Head) = glm::vec3(0.0f, 0.065f, 0.0f);
    for (int side = 0; side < 2; ++side) {
        const float sx = side == 0 ? 1.0f : -1.0f;
        const Bone upperArm = side == 0 ? Bone::UpperArmL : Bone::UpperArmR;
        const Bone lowerArm = side == 0 ? Bone::LowerArmL : Bone::LowerArmR;
        const Bone hand = side == 0 ? Bone::HandL : Bone::HandR;
        const Bone upperLeg = side == 0 ? Bone::UpperLegL : Bone::UpperLegR;
        const Bone lowerLeg = side == 0 ? Bone::LowerLegL : Bone::LowerLegR;
        const Bone foot = side == 0 ? Bone::FootL : Bone::FootR;
        at(upperArm) = glm::vec3(sx * m.shoulder, m.torso - 0.045f, 0.0f);
        at(lowerArm) = glm::vec3(0.0f, -m.armUpper, 0.0f);
        at(hand) = glm::vec3(0.0f, -m.armLower, 0.0f);
        at(upperLeg) = glm::vec3(sx * m.hip, -0.04f, 0.0f);
        at(lowerLeg) = glm::vec3(0.0f, -m.legUpper, 0.0f);
        at(foot) = glm::vec3(0.0f, -m.legLower, 0.0f);
    }
    return s;
}

// Slerp takes the shorter arc between the two rotations. `t` is not clamped, so values outside 0
// to 1 extrapolate.
Pose Blend(const Pose& a, const Pose& b, float t) {
    Pose out;
    for (std::size_t i = 0; i < out.rotation.size(); ++i) out.rotation[i] = glm::slerp(a.rotation[i], b.rotation[i], t);
    out.rootOffset = glm::mix(a.rootOffset, b.rootOffset, t);
    return out;
}

BoneTransform BoneLocal(const Skeleton& skeleton, const Pose& pose, Bone bone) {
    BoneTransform t;
    t.position = skeleton.restOffset[static_cast<std::size_t>(Index(bone))];
    // The other bones inherit the root's offset through their parents' matrices; adding it to them
    // too would move them twice.
    if (bone == Bone::Root) t.position += pose.rootOffset;
    // mat4_cast gives a pure rotation only for a unit quaternion, so the length is restored here.
    t.rotation = glm::normalize(pose[bone]);
    return t;
}

std::array<glm::mat4, kBoneCount> BoneMatrices(const Skeleton& skeleton, const Pose& pose) {
    std::array<glm::mat4, kBoneCount> out{};
    for (int i = 0; i < kBoneCount; ++i) {  // parents come before their children in the enum
        const Bone b = static_cast<Bone>(i);
        const BoneTransform t = BoneLocal(skeleton, pose, b);
        // The rotation applies first, so a bone turns about its own joint and its rest offset
        // stays unrotated by it.
        const glm::mat4 local = glm::translate(glm::mat4(1.0f), t.position) * glm::mat4_cast(t.rotation);
        const Bone parent = BoneParent(b);
        out[static_cast<std::size_t>(i)] = parent == Bone::Count ? local : out[static_cast<std::size_t>(Index(parent))] * local;
    }
    return out;
}

}  // namespace art
