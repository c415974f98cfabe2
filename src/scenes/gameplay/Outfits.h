#pragma once
// Builder of a runner's outfit objects, called by the runner templates of "GamePlay".
namespace engine {
class GameObject;
}

namespace dressup {

// Under `runnerRoot`: one `OutfitController` per level with its `LevelConceptsController` and
// garment objects (from the content's look descriptors), the base garments, and the keeper of
// picks and scores: `CharacterOutfitManager` + `PlayerOutfitFeedbackController` for the
// player, `NpcOutfitController` + `NpcOutfitFeedbackController` for the opponent.
void BuildRunnerOutfits(engine::GameObject& runnerRoot, bool isPlayer);

}  // namespace dressup
