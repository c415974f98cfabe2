#include "scenes/gameplay/Outfits.h"

#include "platform/GameObject.h"

namespace dressup {

void BuildRunnerOutfits(engine::GameObject& /*runnerRoot*/, bool /*isPlayer*/) {}

}  // namespace dressup
