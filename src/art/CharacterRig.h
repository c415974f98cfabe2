#pragma once
// The runner's skeleton: a hierarchy of named rigid parts (bones) with rest offsets that
// depend on the skin's build, a pose (a rotation per bone plus a root offset), blending, and
// the matrices that place each part's mesh. The character faces +Z with Y up; its left side
// is +X. Part meshes are modelled in their bone's space with the joint at the origin.
#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

namespace art {

enum class Bone : int {
    Root,  // on the ground between the feet
    Hips,
    Spine,  // waist joint; carries the torso up to the shoulders
    Neck,
    Head,
    UpperArmL,
    LowerArmL,
    HandL,
    UpperArmR,
    LowerArmR,
    HandR,
    UpperLegL,
    LowerLegL,
    FootL,
    UpperLegR,
    LowerLegR,
    FootR,
    Count
};
inline constexpr int kBoneCount = static_cast<int>(Bone::Count);

// "Root", "Hips", "Spine", "Neck", "Head", "UpperArm.L", ... (the scene objects' names).
std::string_view BoneName(Bone b);
// Bone::Count for an unknown name.
Bone BoneFromName(std::string_view name);
// Bone::Count for the root.
Bone BoneParent(Bone b);
inline int Index(Bone b) { return static_cast<int>(b); }

// Body proportions of a build; garments are sized from the same numbers.
struct BodyMetrics {
    float shoulder = 0.165f;    // half distance between the shoulder joints
    float hip = 0.08f;          // half distance between the hip joints
    glm::vec2 waist{0.115f, 0.085f};  // torso half width / half depth at the waist
    glm::vec2 chest{0.14f, 0.095f};
    glm::vec2 pelvis{0.145f, 0.105f};
    float bust = 0.0f;          // extra forward fullness of the chest
    float arm = 0.04f;          // upper arm radius
    float forearm = 0.034f;
    float thigh = 0.066f;
    float calf = 0.048f;
    float headRadius = 0.235f;
    float armUpper = 0.25f, armLower = 0.23f;
    float legUpper = 0.35f, legLower = 0.35f;
    float torso = 0.36f;        // waist joint to the shoulder line
    float ankle = 0.065f;       // ankle joint above the ground
};
// "slim", "average", "curvy", "athletic", "petite"; anything else gives "average".
BodyMetrics MetricsForBuild(std::string_view build);

struct Skeleton {
    BodyMetrics metrics;
    std::array<glm::vec3, kBoneCount> restOffset{};  // joint position in the parent's space
};
Skeleton MakeSkeleton(const BodyMetrics& metrics);

struct Pose {
    std::array<glm::quat, kBoneCount> rotation;  // local, on top of the rest orientation
    glm::vec3 rootOffset{0.0f};                   // moves the whole body (hops, bobs, falls)

    Pose() { rotation.fill(glm::quat(1.0f, 0.0f, 0.0f, 0.0f)); }
    glm::quat& operator[](Bone b) { return rotation[static_cast<std::size_t>(b)]; }
    const glm::quat& operator[](Bone b) const { return rotation[static_cast<std::size_t>(b)]; }
};

// Per bone slerp and root lerp: t = 0 gives `a`, 1 gives `b`.
Pose Blend(const Pose& a, const Pose& b, float t);

// Local transform of a bone for a pose, as a scene object's transform would hold it.
struct BoneTransform {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};
BoneTransform BoneLocal(const Skeleton& skeleton, const Pose& pose, Bone bone);
// Every bone's matrix in the character's space (multiply by the runner's world matrix).
std::array<glm::mat4, kBoneCount> BoneMatrices(const Skeleton& skeleton, const Pose& pose);

}  // namespace art
