/*
 * Builds the runway from the level's item list, which it reads through LevelManager, so that
 * instance must exist before Start runs. Parts are created first, then the stations inside them
 * are gathered, and station i receives slot items[i].
 */
#include "match/PlatformManager.h"

#include <string>

#include "match/Cards.h"
#include "match/LevelManager.h"
#include "match/MidPlatformController.h"
#include "platform/Assert.h"
#include "platform/Engine.h"
#include "platform/Log.h"

void PlatformManager::Start() {
    currentPlatformPos = glm::vec3(0.0f);
    ENGINE_ASSERT(
        LevelManager::instance,
        "PlatformManager lays the current level's stations: add a LevelManager to the match scene in its builder");
    const Cards& level = LevelManager::instance->getCurrentLevelData();
    const std::vector<int>& items = level.items;
    platformCount = static_cast<int>(items.size());

    engine::Engine& e = engine();
    const glm::quat turned = engine::QuatFromEuler({0.0f, 180.0f, 0.0f});
    for (int i = 0; i < platformCount; ++i) {
        engine::GameObject& part = e.Instantiate(platformPartObj, &transform());
        part.transform().setLocalRotation(turned);
        part.transform().setLocalPosition(currentPlatformPos);
        // With the default offset, three parts lie at z = 0, 15 and 30. The running position ends
        // at 45, so the end platform goes to z = 48.2.
        currentPlatformPos += platformChildOffset;
    }
    engine::GameObject& end = e.Instantiate(endPlatformObj, currentPlatformPos + glm::vec3(0.0f, 0.2f, 3.2f), turned);
    _endPlatform = end;

    midPlatformController.clear();
    for (MidPlatformController* m : gameObject().GetComponentsInChildren<MidPlatformController>(true))
        midPlatformController.emplace_back(m);

    // A part prefab may hold no station or several, so the two lists can differ in length; pairing
    // stops at the shorter one.
    const std::size_t n = std::min(items.size(), midPlatformController.size());
    for (std::size_t i = 0; i < n; ++i) {
        engine::Log::Info("Enabled pLACK child : " + std::to_string(items[i]));
        midPlatformController[i]->setAvatar(items[i]);
    }
}
