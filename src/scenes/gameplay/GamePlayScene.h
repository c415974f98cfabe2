#pragma once
// The match scene "GamePlay".
#include "platform/SceneManager.h"

namespace dressup::gameplay {

inline constexpr const char* kSceneName = "GamePlay";
// The build steps of the scene (a background load runs one per frame).
std::vector<engine::SceneBuildStep> GamePlaySceneSteps();

}  // namespace dressup::gameplay
