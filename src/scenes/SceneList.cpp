#include "scenes/SceneList.h"

#include "scenes/gameplay/GamePlayScene.h"

namespace dressup {

void RegisterScenes(engine::SceneRegistry& registry) {
    // The game's scenes, in build order.

    registry.Register(gameplay::kSceneName, gameplay::GamePlaySceneSteps());

    // Test scenes.
    registry.Register("DriverTest", BuildDriverTestScene);
}

}  // namespace dressup
