#pragma once
// "Preview": a small runway scene that shows every kind of thing the desktop renderer draws
// (sky and fog, a lit runway with a walking figure and its blob shadow, boxes, sprites,
// world text, particles, a camera blend, and a UI panel with a button). `dressup play`
// shows it while the match scene is not registered; the window tests draw it.
//
// Names the tests rely on: "PreviewCanvas/Panel/btnPreview" (a button), "Runner" (the
// figure), "Runway" (the platform), "Confetti" (a particle effect).
#include <string>

#include "platform/Scene.h"
#include "platform/SceneManager.h"

namespace dressup {

void BuildPreviewScene(engine::Scene& scene);
inline constexpr const char* kPreviewSceneName = "Preview";

// Registers the preview (after the game's scenes) unless it is there already.
void RegisterPreviewScene(engine::SceneRegistry& registry);
// The scene `play` and `bench window` show: "GamePlay" when it is registered, otherwise
// the preview. Registers the preview either way, so it can be asked for by name.
std::string ChoosePlayScene(engine::SceneRegistry& registry);

}  // namespace dressup
