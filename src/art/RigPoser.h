#pragma once
// Poses a runner's rig from its animator. The rig is a hierarchy of bone objects (one per
// Bone, named as BoneName, Root a child of the poser's object); every frame the poser reads
// the animator's current and previous state, their times and the blend weight, and sets the
// bones' local transforms from the runner's clips (Poses.h). It poses in Update, from the
// animator as the previous frame left it, so anything that follows the bones later in the
// frame (LateUpdate) sees them posed whatever order handlers run in. Objects that live
// elsewhere in the runner's hierarchy (hand props, say) can be attached to a bone: they
// follow it in world space at LateUpdate while they are shown, without being re-parented,
// so whoever shows and hides them keeps doing so.
#include <array>
#include <string_view>
#include <vector>

#include "art/CharacterRig.h"
#include "art/Poses.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/anim/Animator.h"

namespace art {

using BoneObjects = std::array<engine::Ref<engine::GameObject>, kBoneCount>;

// Creates the bone objects under `parent` at their rest offsets: Root first, every bone a
// child of its parent bone.
BoneObjects BuildBoneObjects(engine::GameObject& parent, const Skeleton& skeleton);

// The clip that plays for an animator state: the runner controller's state names
// ("WalkToOpponent", "FinalIdle", "GetKick") map to their clips; any other name is its own clip.
std::string_view ClipForState(std::string_view state);

class RigPoser : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;  // without one the rig holds the idle pose
    Skeleton skeleton = MakeSkeleton(BodyMetrics{});
    BoneObjects bones;

    // `object` follows `bone` in world space, with `offset` in the bone's space.
    void Attach(engine::GameObject& object, Bone bone, const glm::mat4& offset = glm::mat4(1.0f));
    std::size_t attachmentCount() const { return attachments_.size(); }

    // Samples the animator and poses the bones and attachments now (the frame's handlers do
    // it every frame; the scene builder calls it once so the first frame is not drawn at rest).
    void Apply() {
        PoseBones();
        PlaceAttachments();
    }
    void PoseBones();
    void PlaceAttachments();
    const Pose& pose() const { return pose_; }
    // The bone's matrix in world space, from the bone objects as last posed.
    glm::mat4 BoneWorld(Bone bone) const;

    void Update() override { PoseBones(); }
    void LateUpdate() override { PlaceAttachments(); }

protected:
    // The pose for this frame: the animator's states by default; a figure without a runner's
    // animator (the judges) poses itself.
    virtual Pose Sample() const;

private:
    struct Attachment {
        engine::Ref<engine::GameObject> object;
        Bone bone = Bone::Root;
        glm::mat4 offset{1.0f};
    };
    std::vector<Attachment> attachments_;
    Pose pose_;
};

}  // namespace art
