#pragma once
// Pointer and keyboard input. Events are queued (by the desktop frontend, the automation
// driver or a test) and handled at the start of the next frame, after the pending Starts and
// before Update: pointer presses are hit-tested on the UI (topmost graphic first) and sent
// to its handlers (PointerEvents.h), typed text goes to the focused text field, and the
// per-frame state (button down, held, up; key down; the "Mouse X" axis) is what the
// frame's handlers read.
//
// Coordinates: injection takes reference-canvas units (1080x1920, origin bottom-left, y up;
// see UiSystem::ReferenceToScreen), the *Pixels forms take screen pixels.
//
// The "Mouse X" and "Mouse Y" axes are the pointer's movement in this frame, in
// reference-canvas units times `axisSensitivity` (0.1 by default: a swipe across the whole
// screen reads 108).
#include <bitset>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Engine.h"
#include "platform/Ref.h"
#include "platform/input/Key.h"
#include "platform/ui/PointerEvents.h"

namespace engine {

class InputField;
class UiSystem;

class InputSystem : public EngineSystem {
public:
    explicit InputSystem(Engine& engine);
    void OnPhase(Phase phase) override;

    // ---- queue (screen pixels)
    void QueuePointerDown(const glm::vec2& pixels);
    void QueuePointerMove(const glm::vec2& pixels);
    void QueuePointerUp(const glm::vec2& pixels);
    void QueueKeyDown(Key key);
    void QueueKeyUp(Key key);
    void QueueText(std::string utf8);
    // Handles the queue now (the engine does this every frame).
    void ProcessQueue();

    // ---- this frame's state
    glm::vec2 pointer() const { return pointer_; }  // screen pixels
    bool pointerDown() const { return down_; }
    bool pointerHeld() const { return held_; }
    bool pointerUp() const { return up_; }
    glm::vec2 frameDelta() const { return pointer_ - frameStart_; }  // screen pixels
    bool keyDown(Key k) const { return keysDown_.test(Index(k)); }
    bool keyHeld(Key k) const { return keysHeld_.test(Index(k)); }
    bool keyUp(Key k) const { return keysUp_.test(Index(k)); }
    bool anyKeyDown() const { return keysDown_.any(); }
    float Axis(std::string_view name);

    float axisSensitivity = 0.1f;
    float dragThreshold = 10.0f;  // reference-canvas units before a held pointer drags

    // ---- text field focus
    InputField* focusedField() const { return focused_.get(); }
    void Focus(InputField& field);
    // Ends the focused field's editing (its end-of-edit event runs), if any.
    void EndEditing();

private:
    struct Event {
        enum class Kind { Down, Move, Up, KeyDown, KeyUp, Text } kind;
        glm::vec2 pos{0.0f};
        Key key = Key::Unknown;
        std::string text;
    };
    static std::size_t Index(Key k) { return static_cast<std::size_t>(k); }
    void BeginFrame();
    void Down(const glm::vec2& p);
    void Move(const glm::vec2& p);
    void Up(const glm::vec2& p);
    void KeyPressed(Key k);
    PointerEventData MakeData() const;

    Engine& engine_;
    std::vector<Event> queue_;
    glm::vec2 pointer_{0.0f};
    glm::vec2 frameStart_{0.0f};
    glm::vec2 lastEventPos_{0.0f};
    bool held_ = false, down_ = false, up_ = false;
    glm::vec2 pressPos_{0.0f};
    Ref<GameObject> pressObject_, clickObject_, dragObject_;
    bool dragging_ = false, eligibleForClick_ = false;
    static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
    std::bitset<kKeys> keysHeld_, keysDown_, keysUp_;
    Ref<InputField> focused_;
    std::set<std::string, std::less<>> warnedAxes_;
};

// The current engine's input, for game code.
class Input {
public:
    static glm::vec2 mousePosition();    // screen pixels
    static glm::vec2 pointerPosition();  // reference-canvas units
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static float GetAxis(std::string_view name);
    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    static bool GetKeyUp(Key key);
    static bool anyKeyDown();

    // ---- injection in reference-canvas units
    static void InjectPointerDown(float x, float y);
    static void InjectPointerMove(float x, float y);
    static void InjectPointerUp(float x, float y);
    // Down and up at one point, handled in one frame: a tap.
    static void Click(float x, float y);
    // ---- injection in screen pixels (the desktop frontend)
    static void InjectPointerDownPixels(const glm::vec2& p);
    static void InjectPointerMovePixels(const glm::vec2& p);
    static void InjectPointerUpPixels(const glm::vec2& p);
    // A key pressed and released within the next frame (GetKeyDown is true in it).
    static void InjectKey(Key key);
    static void InjectKeyDown(Key key);
    static void InjectKeyUp(Key key);
    // Typed characters for the focused text field.
    static void InjectText(std::string utf8);

    static InputSystem& system();
};

}  // namespace engine
