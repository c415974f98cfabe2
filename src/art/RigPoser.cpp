/*
 * Turns an animator's state into bone transforms and carries attached objects along with the
 * bones. BuildBoneObjects makes one scene object per bone. Sample picks clips and times, and
 * PoseBones keeps the resulting pose in pose_ and writes it to the bone objects. PlaceAttachments
 * reads those objects back through BoneWorld, so it has to run after PoseBones or the attachments
 * follow the earlier pose.
 */
#include "art/RigPoser.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/Scene.h"
#include "platform/Transform.h"

namespace art {

BoneObjects BuildBoneObjects(engine::GameObject& parent, const Skeleton& skeleton) {
    BoneObjects bones;
    for (int i = 0; i < kBoneCount; ++i) {  // parents come before their children
        const Bone b = static_cast<Bone>(i);
        const Bone p = BoneParent(b);
        // A bone whose parent is Bone::Count is a root and hangs under the given object. Any other
        // looks up its parent's entry, which must already be filled.
        engine::Transform* under =
            p == Bone::Count ? &parent.transform() : &bones[static_cast<std::size_t>(Index(p))]->transform();
        engine::GameObject& o = parent.scene().CreateGameObject(std::string(BoneName(b)), under);
        o.transform().setLocalPosition(skeleton.restOffset[static_cast<std::size_t>(i)]);
        bones[static_cast<std::size_t>(i)] = engine::Ref<engine::GameObject>(o);
    }
    return bones;
}

// Unlisted states use their own name as the clip name. That result views the caller's characters,
// so it must not outlive them.
std::string_view ClipForState(std::string_view state) {
    if (state == "WalkToOpponent") return "walkToOpponent";
    if (state == "FinalIdle") return "final_idle";
    if (state == "GetKick") return "get_kick";
    return state;
}

void RigPoser::Attach(engine::GameObject& object, Bone bone, const glm::mat4& offset) {
    ENGINE_ASSERT(Index(bone) >= 0 && Index(bone) < kBoneCount, "RigPoser::Attach: pass one of the rig's bones");
    // The offset is in the bone's space; PlaceAttachments applies it on each call.
    attachments_.push_back({engine::Ref<engine::GameObject>(object), bone, offset});
}

namespace {

// The clip's time for a state's normalized time. An attack's state calls the game's hit at
// its event; the clip's own moment of impact is stretched onto that moment, so the blow
// lands when the rules say it does whatever the state's length.
float ClipTime(const engine::Animator& a, std::string_view state, std::string_view clip, float t) {
    const ClipInfo* info = FindClip(clip);
    const engine::AnimatorControllerHandle& c = a.controller();
    // Looping clips, clips with no impact strictly inside 0 to 1, and unknown states or states
    // without events keep their plain time.
    if (!info || info->loop || info->impact <= 0.0f || info->impact >= 1.0f || !c || !std::isfinite(t)) return t;
    const int index = c->FindState(state);
    if (index < 0 || c->states[static_cast<std::size_t>(index)].events.empty()) return t;
    const float hit = c->states[static_cast<std::size_t>(index)].events.front().normalizedTime;
    // Written as a negated test so NaN is rejected too; the open range keeps both divisions below
    // from dividing by zero.
    if (!(hit > 0.0f && hit < 1.0f)) return t;
    const float u = std::clamp(t, 0.0f, 1.0f);
    // Two linear pieces meet at the hit. With hit 0.5 and impact 0.4, t = 0.25 gives 0.2, 0.5
    // gives 0.4 and 0.75 gives 0.7.
    return u < hit ? u / hit * info->impact : info->impact + (u - hit) / (1.0f - hit) * (1.0f - info->impact);
}

}  // namespace

Pose RigPoser::Sample() const {
    const engine::Animator* a = animator.get();
    // With no animator or no state yet, the rig stands in the first frame of Idle.
    if (!a || a->currentStateName().empty()) return PoseFor("Idle", 0.0f, 0.0f);
    PoseParams params;
    if (a->HasParameter("time")) {
        const float speed = a->GetFloat("time");
        if (std::isfinite(speed)) params.runSpeed = speed;
    }
    const std::string_view name = a->currentStateName();
    const StateSample current{ClipForState(name), a->timeInState(),
                              ClipTime(*a, name, ClipForState(name), a->normalizedTime())};
    if (!a->IsInTransition()) return PoseFor(current.name, current.timeInState, current.normalizedTime, params);
    const engine::AnimatorStateInfo prev = a->previousState();
    const StateSample previous{ClipForState(prev.name), prev.time,
                               ClipTime(*a, prev.name, ClipForState(prev.name), prev.normalizedTime)};
    // Both sides of the blend were retimed against their own state's event, so a blow keeps its
    // timing while fading in or out.
    return PoseForBlend(previous, current, a->blendWeight(), params);
}

void RigPoser::PoseBones() {
    // Stored rather than kept local because BoneWorld falls back on it when a bone object is gone.
    pose_ = Sample();
    for (int i = 0; i < kBoneCount; ++i) {
        engine::GameObject* o = bones[static_cast<std::size_t>(i)].get();
        if (!o) continue;
        const BoneTransform t = BoneLocal(skeleton, pose_, static_cast<Bone>(i));
        o->transform().setLocalPosition(t.position);
        o->transform().setLocalRotation(t.rotation);
    }
}

void RigPoser::PlaceAttachments() {
    for (const Attachment& at : attachments_) {
        engine::GameObject* o = at.object.get();
        if (!o || !o->activeInHierarchy()) continue;
        const glm::mat4 world = BoneWorld(at.bone) * at.offset;
        o->transform().setPosition(glm::vec3(world[3]));
        // Normalizing the columns strips scale, since quat_cast expects a pure rotation. The
        // object's own scale is left untouched.
        const glm::mat3 basis(glm::normalize(glm::vec3(world[0])), glm::normalize(glm::vec3(world[1])),
                              glm::normalize(glm::vec3(world[2])));
        o->transform().setRotation(glm::quat_cast(basis));
    }
}

glm::mat4 RigPoser::BoneWorld(Bone bone) const {
    const int i = Index(bone);
    // Bone::Count or any other index out of range yields the rig's own matrix.
    if (i < 0 || i >= kBoneCount) return transform().localToWorldMatrix();
    if (engine::GameObject* o = bones[static_cast<std::size_t>(i)].get()) return o->transform().localToWorldMatrix();
    // A bone object removed by someone else: place by the skeleton instead.
    return transform().localToWorldMatrix() * BoneMatrices(skeleton, pose_)[static_cast<std::size_t>(i)];
}

}  // namespace art
