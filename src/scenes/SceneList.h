#pragma once
// The scenes of the program, registered by name in build order.
#include "platform/Scene.h"
#include "platform/SceneManager.h"

namespace dressup {

// Registers every scene builder: the game's scenes first (build index 0 is the start-up
// scene), the test scenes last so the game's build indices never depend on them.
void RegisterScenes(engine::SceneRegistry& registry);

// ---- scene builders, one per scene
// A small scene with the objects the driver's tests use (DriverTestScene.cpp).
void BuildDriverTestScene(engine::Scene& scene);

}  // namespace dressup
