#pragma once
// Object templates of the two runners: the player's (tagged "Player") and the opponent's
// (tagged "NPC").
#include "platform/Prefab.h"

namespace dressup::gameplay {

engine::Prefab PlayerRunnerTemplate();
engine::Prefab OpponentRunnerTemplate();

}  // namespace dressup::gameplay
