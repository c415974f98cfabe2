#pragma once
// The runners' animation state machine, as data: every state and parameter the match's
// runners use. Attack states call the matching hit operation at the moment of impact.
#include "platform/anim/AnimatorController.h"

namespace dressup::gameplay {

// Shared by both runners (the opponent simply never fires the attack triggers).
engine::AnimatorControllerHandle RunnerController();

// The hit operation each attack state calls at its impact, by finishing-move id 0..5.
const char* HitOperation(int finishingMove);

// The shop preview's controller: "Idle" and the states "win1".."win5".
engine::AnimatorControllerHandle FinisherPreviewController();

}  // namespace dressup::gameplay
