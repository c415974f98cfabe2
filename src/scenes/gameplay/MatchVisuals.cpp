#include "scenes/gameplay/MatchVisuals.h"

namespace dressup::gameplay {

void DressRunnerModel(engine::GameObject& /*model*/, bool /*isPlayer*/) {}
void DressAttackProps(engine::GameObject& /*props*/) {}
void DecoratePlatformPart(engine::GameObject& /*part*/) {}
void DecorateEndPlatform(engine::GameObject& /*endPlatform*/) {}
void DecorateEnvironment(engine::GameObject& /*setup*/, int /*index*/) {}

}  // namespace dressup::gameplay
