#pragma once
// Turns SDL's mouse, touch and key events into the engine's input: pointer down, move and
// up in screen pixels (origin bottom-left, as the UI expects), the "Mouse X" axis and keys.
#include <SDL2/SDL_events.h>

namespace engine {

class Engine;
class GlWindow;

class DesktopInput {
public:
    DesktopInput(Engine& engine, GlWindow& window) : engine_(engine), window_(window) {}

    // Takes one event; true when it was an input event.
    bool Handle(const SDL_Event& event);
    // Once per frame before the engine steps.
    void BeginFrame();

private:
    Engine& engine_;
    GlWindow& window_;
};

}  // namespace engine
