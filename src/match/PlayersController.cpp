/*
 * Creates each runner whose prefab is set and then moves it to its position marker; a missing
 * prefab skips only that runner.
 */
#include "match/PlayersController.h"

#include "match/CharacterManager.h"
#include "platform/Engine.h"

void PlayersController::Awake() {
    engine::Engine& e = engine();
    engine::Scene& scene = gameObject().scene();
    const glm::quat none(1.0f, 0.0f, 0.0f, 0.0f);
    if (mainCharacterObject) {
        engine::GameObject& player = scene.Instantiate(mainCharacterObject, glm::vec3(0.0f), none);
        // The start transform is handed over only when the prefab carries a CharacterManager and
        // the scene sets a start position.
        if (auto* cm = player.GetComponent<CharacterManager>(); cm && playerMainStartPos)
            cm->setMainStartPos(playerMainStartPos->transform());
        // Without a marker the runner stays where it was created.
        if (mainCharacterPos) player.transform().setPosition(mainCharacterPos->transform().position());
    }
    if (aiCharacterObject) {
        engine::GameObject& npc = scene.Instantiate(aiCharacterObject, glm::vec3(0.0f), none);
        if (aiCharacterPos) npc.transform().setPosition(aiCharacterPos->transform().position());
    }
    (void)e;
}
