#include "scenes/SceneList.h"

namespace dressup {

void RegisterScenes(engine::SceneRegistry& registry) {
    // The game's scenes, in build order.

    // Test scenes.
    registry.Register("DriverTest", BuildDriverTestScene);
}

}  // namespace dressup
