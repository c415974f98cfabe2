#pragma once
// Creates both runners when the match scene is created, before any first frame, so the
// camera and the finish platform find them on theirs.
#include "persistence/Singleton.h"
#include "platform/Prefab.h"

class PlayersController : public Fernquill::Utils::SingletonMono<PlayersController> {
public:
    engine::Prefab mainCharacterObject;
    engine::Prefab aiCharacterObject;
    engine::Ref<engine::GameObject> mainCharacterPos;
    engine::Ref<engine::GameObject> aiCharacterPos;
    engine::Ref<engine::GameObject> playerMainStartPos;

    // Replaces the base creation handler: creates the runners and never registers itself
    // (it becomes the instance on the first Instance() call).
    void Awake() override;
};
