#pragma once
// What the match scene looks like: the scene's templates call these once per object they
// build, so the rules' objects get meshes, pictures and posing without knowing about art.
namespace engine {
class GameObject;
}

namespace dressup::gameplay {

// `model` holds the runner's animator and one child "skin<i>" per catalogue skin (only the
// one in use is shown): give every skin its body and base garments, posed from the animator.
void DressRunnerModel(engine::GameObject& model, bool isPlayer);
// The player's attack props under `props`: "boxingLeft", "boxingRight", "hammer", "gunBoxing".
void DressAttackProps(engine::GameObject& props);
// A platform part: the catwalk segment, and the arch with its slot signs under
// "station/avatarHolder" (child 0 the arch, child s + 1 the sign of outfit slot s).
void DecoratePlatformPart(engine::GameObject& part);
// The end platform: stage, judges' desk, the finish line.
void DecorateEndPlatform(engine::GameObject& endPlatform);
// Environment set-up `index` of the installed content (its decor), under `setup`.
void DecorateEnvironment(engine::GameObject& setup, int index);

}  // namespace dressup::gameplay
