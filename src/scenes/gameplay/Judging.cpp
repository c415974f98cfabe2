#include "scenes/gameplay/Judging.h"

#include "platform/GameObject.h"

namespace dressup {

void BuildEmojiDisplay(engine::GameObject& /*parent*/, bool /*isPlayer*/) {}

void BuildJudgesSigns(engine::GameObject& /*endPlatform*/) {}

}  // namespace dressup
