#pragma once
// Builders of the judging objects of "GamePlay": the emoji faces of each runner and the
// judges' signs on the end platform.
namespace engine {
class GameObject;
}

namespace dressup {

// Creates the emoji display object under `parent` ("emojiPoint" for the player) with its
// face and underline sprites, and `PlayerEmojiController` (player) or `EmojiController`.
void BuildEmojiDisplay(engine::GameObject& parent, bool isPlayer);

// Creates `SignsManager` with three `SignsController` signs (number badges as children)
// under the end platform.
void BuildJudgesSigns(engine::GameObject& endPlatform);

}  // namespace dressup
