#pragma once
// The runner's body for a skin look: head with its face (eyes in the skin's eye colour, brows,
// mouth, blush), neck, torso and pelvis in a plain undersuit, arms, hands, legs and bare
// feet, each bound to a bone of the rig. Base garments and hair come from Garments.h.
#include <memory>
#include <vector>

#include "art/CharacterRig.h"
#include "art/Color.h"
#include "persistence/content/Looks.h"
#include "platform/render/Mesh.h"

namespace art {

// A mesh placed in a bone's space; the renderer puts it at the bone's matrix.
struct BoundMesh {
    Bone bone = Bone::Root;
    engine::MeshHandle mesh;
};
using PartList = std::vector<BoundMesh>;

inline engine::MeshHandle Share(engine::Mesh&& m) { return std::make_shared<const engine::Mesh>(std::move(m)); }

PartList BuildBody(const content::SkinLook& look, const BodyMetrics& metrics);

// Where the head sits in the head bone's space, and a frame on its front surface: `x`, `y`
// are offsets from the head's centre seen from the front, `lift` moves off the surface. The
// frame's +Z is the surface normal, so flat features modelled facing +Z sit on the face.
glm::vec3 HeadCentre(const BodyMetrics& m);
glm::vec3 HeadRadii(const BodyMetrics& m);
glm::mat4 OnHead(const BodyMetrics& m, float x, float y, float lift = 0.0f);

}  // namespace art
