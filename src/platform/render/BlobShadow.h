#pragma once
// A soft round shadow on the ground under a figure. Put one on a figure's root to choose its
// size and the ground height; without one, every root whose meshes cast shadows gets a blob
// sized from their footprint at the height of their lowest point.
#include "platform/Component.h"

namespace engine {

class BlobShadow : public Component {
public:
    float radius = 0.0f;        // world units; 0: from the footprint of the figure's casters
    float opacity = 0.55f;
    bool fixedGround = false;   // when set, the blob lies at `groundY` (a figure that jumps)
    float groundY = 0.0f;

    void Awake() override;
};

}  // namespace engine
