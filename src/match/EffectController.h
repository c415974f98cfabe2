#pragma once
// The shop's preview of the outfit-change effects: one particle effect per effect item.
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace engine {
class ParticleEffect;
}

class EffectController : public engine::Component {
public:
    std::vector<engine::Ref<engine::ParticleEffect>> effects;

    // Stops every preview, then plays effect `numberShow` (ignored when outside the list).
    void ChangeEffect(int numberShow);
};
