#pragma once
// The pictures a scene shows when it starts, painted ahead of its first frame. A library with
// a painter draws a picture the first time it is looked up, which would otherwise be during
// the first draw; a start that builds its first scene while the window opens (see
// DesktopFrontend::Init) paints them then too.
namespace engine {

class Engine;

// Looks up (and so paints) every picture named by an active sprite renderer, textured mesh
// or UI image of the loaded scenes; returns how many names it looked up.
int PaintShownSprites(Engine& engine);

}  // namespace engine
