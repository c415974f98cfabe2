#include "art/RigPoser.h"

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
        engine::Transform* under = p == Bone::Count ? &parent.transform() : &bones[static_cast<std::size_t>(Index(p))]->transform();
        engine::GameObject& o = parent.scene().CreateGameObject(std::string(BoneName(b)), under);
        o.transform().setLocalPosition(skeleton.restOffset[static_cast<std::size_t>(i)]);
        bones[static_cast<std::size_t>(i)] = engine::Ref<engine::GameObject>(o);
    }
    return bones;
}

std::string_view ClipForState(std::string_view state) {
    if (state == "WalkToOpponent") return "walkToOpponent";
    if (state == "FinalIdle") return "final_idle";
    if (state == "GetKick") return "get_kick";
    return state;
}

void RigPoser::Attach(engine::GameObject& object, Bone bone, const glm::mat4& offset) {
    ENGINE_ASSERT(Index(bone) >= 0 && Index(bone) < kBoneCount, "RigPoser::Attach: pass one of the rig's bones");
    attachments_.push_back({engine::Ref<engine::GameObject>(object), bone, offset});
}

Pose RigPoser::Sample() const {
    const engine::Animator* a = animator.get();
    if (!a || a->currentStateName().empty()) return PoseFor("Idle", 0.0f, 0.0f);
    PoseParams params;
    if (a->HasParameter("time")) {
        const float speed = a->GetFloat("time");
        if (std::isfinite(speed)) params.runSpeed = speed;
    }
    const StateSample current{ClipForState(a->currentStateName()), a->timeInState(), a->normalizedTime()};
    if (!a->IsInTransition()) return PoseFor(current.name, current.timeInState, current.normalizedTime, params);
    const engine::AnimatorStateInfo prev = a->previousState();
    const StateSample previous{ClipForState(prev.name), prev.time, prev.normalizedTime};
    return PoseForBlend(previous, current, a->blendWeight(), params);
}

void RigPoser::Apply() {
    pose_ = Sample();
    for (int i = 0; i < kBoneCount; ++i) {
        engine::GameObject* o = bones[static_cast<std::size_t>(i)].get();
        if (!o) continue;
        const BoneTransform t = BoneLocal(skeleton, pose_, static_cast<Bone>(i));
        o->transform().setLocalPosition(t.position);
        o->transform().setLocalRotation(t.rotation);
    }
    for (const Attachment& at : attachments_) {
        engine::GameObject* o = at.object.get();
        if (!o || !o->activeInHierarchy()) continue;
        const glm::mat4 world = BoneWorld(at.bone) * at.offset;
        o->transform().setPosition(glm::vec3(world[3]));
        const glm::mat3 basis(glm::normalize(glm::vec3(world[0])), glm::normalize(glm::vec3(world[1])),
                              glm::normalize(glm::vec3(world[2])));
        o->transform().setRotation(glm::quat_cast(basis));
    }
}

glm::mat4 RigPoser::BoneWorld(Bone bone) const {
    const int i = Index(bone);
    if (i < 0 || i >= kBoneCount) return transform().localToWorldMatrix();
    if (engine::GameObject* o = bones[static_cast<std::size_t>(i)].get()) return o->transform().localToWorldMatrix();
    // A bone object removed by someone else: place by the skeleton instead.
    return transform().localToWorldMatrix() * BoneMatrices(skeleton, pose_)[static_cast<std::size_t>(i)];
}

}  // namespace art
