#pragma once
// Turns SDL's mouse, touch and key events into the engine's input: the left mouse button
// (and a finger, through SDL's touch-to-mouse events) is the pointer, in screen pixels with
// the origin at the bottom left as the UI expects; keys and typed text go to the input
// system. The UI system learns the drawable size from here too.
#include <SDL2/SDL_events.h>

#include <glm/glm.hpp>
#include <optional>

#include "platform/input/Key.h"

namespace engine {

class Engine;
class GlWindow;

class DesktopInput {
public:
    DesktopInput(Engine& engine, GlWindow& window) : engine_(engine), window_(window) {}

    // Takes one event; true when it was an input event.
    bool Handle(const SDL_Event& event);
    // Once per frame after the events: keeps the UI's screen size in step with the window.
    void BeginFrame();

    static std::optional<Key> MapKey(SDL_Keycode key);

private:
    // Window coordinates (points, y down) to drawable pixels (y up).
    glm::vec2 ToPixels(int x, int y) const;

    Engine& engine_;
    GlWindow& window_;
    bool held_ = false;
};

}  // namespace engine
