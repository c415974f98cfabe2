#include "match/EffectController.h"

#include <string>

#include "platform/Log.h"
#include "platform/fx/ParticleEffect.h"

void EffectController::ChangeEffect(int numberShow) {
    for (const auto& effect : effects)
        if (effect) effect->Stop();
    // The id comes from the store through the shop: one outside the list plays no preview.
    if (numberShow < 0 || numberShow >= static_cast<int>(effects.size())) {
        engine::Log::Warning("EffectController: no preview effect " + std::to_string(numberShow) + " (of " +
                             std::to_string(effects.size()) + ")");
        return;
    }
    if (const auto& effect = effects[static_cast<std::size_t>(numberShow)]) effect->Play();
}
