/*
 * Translates SDL events into queued pointer, key and text input, and passes the drawable size to
 * the UI. Handle converts positions through ToPixels and keys through MapKey, while BeginFrame
 * updates the UI's screen size. The held flag pairs a press with one release, whether that comes
 * from the button or from losing focus.
 */
#include "platform/desktop/DesktopInput.h"

#include "platform/Engine.h"
#include "platform/desktop/GlWindow.h"
#include "platform/input/Input.h"
#include "platform/ui/UiSystem.h"

namespace engine {

std::optional<Key> DesktopInput::MapKey(SDL_Keycode k) {
    // Relies on the letters of Key being consecutive from A, as SDL's are: SDLK_c becomes A + 2.
    // The digits below depend on the same from Num0.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
    // SDL places keypad 0 after keypad 9, so it falls outside this run and has its own case below.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return static_cast<Key>(static_cast<int>(Key::Num1) + (k - SDLK_KP_1));
    switch (k) {
        case SDLK_KP_0: return Key::Num0;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;  // a phone's back button
        case SDLK_TAB: return Key::Tab;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        default: return std::nullopt;
    }
}

glm::vec2 DesktopInput::ToPixels(int x, int y) const {
    // The lower bound of 1 avoids dividing by zero when the window reports no size.
    const float sx = static_cast<float>(window_.pixelWidth()) / static_cast<float>(std::max(1, window_.windowWidth()));
    const float sy = static_cast<float>(window_.pixelHeight()) / static_cast<float>(std::max(1, window_.windowHeight()));
    // The half aims at the middle of a window point. With a 540x960 window on 1080x1920 pixels,
    // (0, 0) becomes (1, 1919).
    return {(static_cast<float>(x) + 0.5f) * sx, static_cast<float>(window_.pixelHeight()) - (static_cast<float>(y) + 0.5f) * sy};
}

void DesktopInput::BeginFrame() {
    UiSystem& ui = engine_.system<UiSystem>();
    const glm::vec2 size(static_cast<float>(window_.pixelWidth()), static_cast<float>(window_.pixelHeight()));
    // Set only when it differs, so an unchanged window does not touch the UI.
    if (ui.screenSize() != size) ui.SetScreenSize(size);
}

bool DesktopInput::Handle(const SDL_Event& e) {
    InputSystem& input = engine_.system<InputSystem>();
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT) return false;
            held_ = true;
            input.QueuePointerDown(ToPixels(e.button.x, e.button.y));
            return true;
        case SDL_MOUSEBUTTONUP:
            // A release with no press on record is ignored, such as one that arrives after lost
            // focus has already let the pointer go.
            if (e.button.button != SDL_BUTTON_LEFT || !held_) return false;
            held_ = false;
            input.QueuePointerUp(ToPixels(e.button.x, e.button.y));
            return true;
        case SDL_MOUSEMOTION:
            // Queued whether or not the button is held.
            input.QueuePointerMove(ToPixels(e.motion.x, e.motion.y));
            return true;
        case SDL_KEYDOWN:
            // Repeats count as handled but queue nothing, so a held key gives a single key down.
            if (e.key.repeat) return true;
            if (auto k = MapKey(e.key.keysym.sym)) input.QueueKeyDown(*k);
            return true;
        case SDL_KEYUP:
            if (auto k = MapKey(e.key.keysym.sym)) input.QueueKeyUp(*k);
            return true;
        case SDL_TEXTINPUT:
            input.QueueText(e.text.text);
            return true;
        case SDL_WINDOWEVENT:
            // A pointer that leaves the window while held is let go where it was.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && held_) {
                // Clearing the flag first matters for later events: the real button release will
                // then not queue a second pointer up.
                held_ = false;
                input.QueuePointerUp(input.pointer());
            }
            return false;
        default: return false;
    }
}

}  // namespace engine
