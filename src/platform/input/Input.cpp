/*
 * Turns queued pointer, key and text events into calls on UI handlers and into state that game
 * code can poll. The queue functions only append; the SceneLoad phase clears the one-frame flags
 * and the Start phase then drains the queue, an order that lets the new flags last for the rest of
 * the frame. A press picks the objects that later moves and the release are sent to, and the
 * release forgets them. The static functions at the end forward to the current engine's input
 * system, converting canvas units to pixels where needed.
 */
#include "platform/input/Input.h"

#include "platform/Log.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiSystem.h"

namespace engine {

namespace {

// The nearest object, from `from` up to its root, with an active and enabled handler `I`.
template <class I>
GameObject* FindHandler(GameObject* from) {
    // The walk stops at the first match, so a handler on a child hides those of its parents. A
    // null start gives null.
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return &t->gameObject();
    return nullptr;
}

// Sends an event to the first active and enabled handler `I` on the object.
template <class I, class Fn>
void Execute(GameObject* go, Fn fn) {
    if (!go) return;
    for (std::size_t i = 0; i < go->components().size(); ++i) {
        Component* c = go->components()[i].get();
        if (!c->isActiveAndEnabled()) continue;
        if (I* h = dynamic_cast<I*>(c)) {
            // The component list is not read again after this call, so the handler may change it.
            fn(*h);
            return;
        }
    }
}

}  // namespace

InputSystem::InputSystem(Engine& engine) : engine_(engine) {}

void InputSystem::OnPhase(Phase phase) {
    if (phase == Phase::SceneLoad) BeginFrame();
    if (phase == Phase::Start) ProcessQueue();
}

void InputSystem::BeginFrame() {
    // The held flags are left alone: they last across frames until a release is handled.
    down_ = up_ = false;
    keysDown_.reset();
    keysUp_.reset();
    // frameDelta() measures from here, so it covers all the moves handled in one frame.
    frameStart_ = pointer_;
}

void InputSystem::QueuePointerDown(const glm::vec2& p) {
    queue_.push_back({Event::Kind::Down, p});
}
void InputSystem::QueuePointerMove(const glm::vec2& p) {
    queue_.push_back({Event::Kind::Move, p});
}
void InputSystem::QueuePointerUp(const glm::vec2& p) {
    queue_.push_back({Event::Kind::Up, p});
}
void InputSystem::QueueKeyDown(Key k) {
    queue_.push_back({Event::Kind::KeyDown, {}, k});
}
void InputSystem::QueueKeyUp(Key k) {
    queue_.push_back({Event::Kind::KeyUp, {}, k});
}
void InputSystem::QueueText(std::string utf8) {
    queue_.push_back({Event::Kind::Text, {}, Key::Unknown, std::move(utf8)});
}

void InputSystem::ProcessQueue() {
    std::vector<Event> events;
    events.swap(queue_);  // handlers may queue more: they wait for the next frame
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Event& e = events[i];
        switch (e.kind) {
            case Event::Kind::Down:
                Down(e.pos);
                break;
            case Event::Kind::Move:
                // A device reports one position a frame: runs of moves count as the last one.
                if (i + 1 < events.size() && events[i + 1].kind == Event::Kind::Move) break;
                // Only adjacent moves are merged: Move, Move, Up gives one Move and the Up, while
                // Move, Down, Move keeps both moves.
                Move(e.pos);
                break;
            case Event::Kind::Up:
                Up(e.pos);
                break;
            case Event::Kind::KeyDown:
                // A key-down for a key already held does not count as newly pressed, but it still
                // reaches KeyPressed, so a text field gets the repeats.
                if (!keysHeld_.test(Index(e.key))) keysDown_.set(Index(e.key));
                keysHeld_.set(Index(e.key));
                KeyPressed(e.key);
                break;
            case Event::Kind::KeyUp:
                // A release with no recorded press is not reported. A press and release in one
                // queue run leave both keyDown and keyUp true and keyHeld false.
                if (keysHeld_.test(Index(e.key))) keysUp_.set(Index(e.key));
                keysHeld_.reset(Index(e.key));
                break;
            case Event::Kind::Text:
                if (InputField* f = focused_.get()) f->HandleText(e.text);
                break;
        }
    }
}

// Takes a snapshot of the current fields, so callers must update pointer_, lastEventPos_ and
// dragging_ first. The delta is relative to the previous pointer event, not to the start of the
// frame.
PointerEventData InputSystem::MakeData() const {
    PointerEventData d;
    d.position = pointer_;
    d.delta = pointer_ - lastEventPos_;
    d.pressPosition = pressPos_;
    d.referencePosition = engine_.system<UiSystem>().ScreenToReference(pointer_);
    d.dragging = dragging_;
    d.pointerPress = pressObject_;
    d.pointerDrag = dragObject_;
    return d;
}

void InputSystem::Down(const glm::vec2& p) {
    if (held_) Up(pointer_);  // a second press without a release: close the first
    lastEventPos_ = pointer_;
    pointer_ = p;
    held_ = true;
    down_ = true;
    pressPos_ = p;
    dragging_ = false;
    eligibleForClick_ = true;
    GameObject* hit = engine_.system<UiSystem>().RaycastTop(p).object.get();
    // A press outside the focused field, or on nothing, ends its editing. This comes before the
    // down handler, which may give focus to another field.
    if (InputField* f = focused_.get(); f && !(hit && hit->transform().IsChildOf(f->transform()))) EndEditing();
    GameObject* downHandler = FindHandler<IPointerDownHandler>(hit);
    GameObject* clickHandler = FindHandler<IPointerClickHandler>(hit);
    // Kept for Up, which clicks only if the release finds the same object. Without a down handler
    // the click object also stands in as the pressed one, so it can still receive the pointer-up.
    clickObject_ = clickHandler;
    pressObject_ = downHandler ? downHandler : clickHandler;
    dragObject_ = FindHandler<IDragHandler>(hit);
    PointerEventData d = MakeData();
    Execute<IPointerDownHandler>(downHandler, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
}

void InputSystem::Move(const glm::vec2& p) {
    lastEventPos_ = pointer_;
    pointer_ = p;
    // Without a press on a draggable object, a move only updates the position.
    if (!held_ || !dragObject_) return;
    if (!dragging_) {
        const UiSystem& ui = engine_.system<UiSystem>();
        // The distance is taken from the press point, so slow movement adds up. With a threshold
        // of 10, a move to 6 units away returns here and a later one to 12 units away starts the
        // drag; exactly 10 starts it too.
        if (glm::length(ui.ScreenToReference(p - pressPos_)) < dragThreshold) return;
        dragging_ = true;
        PointerEventData d = MakeData();
        Execute<IBeginDragHandler>(dragObject_.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        if (pressObject_.get() != dragObject_.get()) {
            // Another object takes the drag: the press is let go and will not click.
            Execute<IPointerUpHandler>(pressObject_.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            // Cleared so that Up does not send this object a second pointer-up.
            pressObject_.reset();
            eligibleForClick_ = false;
        }
    }
    // Built again because pressObject_ may just have been cleared. The move that begins a drag
    // also delivers its first OnDrag.
    PointerEventData d = MakeData();
    Execute<IDragHandler>(dragObject_.get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

void InputSystem::Up(const glm::vec2& p) {
    if (!held_) return;
    // A release at a new position counts as a move first, so it can still start or advance a drag.
    // This must come before held_ is cleared, since Move does no dragging without it.
    if (p != pointer_) Move(p);
    // Makes the delta of the release event zero: any movement has already gone out through Move.
    lastEventPos_ = pointer_;
    held_ = false;
    up_ = true;
    PointerEventData d = MakeData();
    GameObject* press = pressObject_.get();
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // Press and release may hit different children of one button, as both searches climb to the
    // same handler. A drag handled by the pressed object itself leaves the click possible; one
    // taken by another object does not.
    if (eligibleForClick_) {
        GameObject* hit = engine_.system<UiSystem>().RaycastTop(p).object.get();
        GameObject* clickHere = FindHandler<IPointerClickHandler>(hit);
        if (clickHere && clickHere == clickObject_.get())
            Execute<IPointerClickHandler>(clickHere, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    // The end of the drag comes last, after pointer-up and click, with the data captured before
    // the fields are reset.
    if (dragging_) Execute<IEndDragHandler>(dragObject_.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    pressObject_.reset();
    clickObject_.reset();
    dragObject_.reset();
    dragging_ = false;
    eligibleForClick_ = false;
}

void InputSystem::KeyPressed(Key k) {
    if (InputField* f = focused_.get()) f->HandleKey(k);
}

void InputSystem::Focus(InputField& field) {
    // Focusing the same field again must not blur and refocus it.
    if (focused_.get() == &field) return;
    EndEditing();
    focused_ = Ref<InputField>(field);
    field.HandleFocus();
}

void InputSystem::EndEditing() {
    // focused_ is emptied before the blur handler runs, so a nested call to EndEditing finds
    // nothing to end.
    Ref<InputField> f = focused_;
    focused_.reset();
    if (f) f->HandleBlur();
}

float InputSystem::Axis(std::string_view name) {
    const UiSystem& ui = engine_.system<UiSystem>();
    if (name == "Mouse X") return ui.ScreenToReference(frameDelta()).x * axisSensitivity;
    if (name == "Mouse Y") return ui.ScreenToReference(frameDelta()).y * axisSensitivity;
    // Opposite keys cancel out: right alone gives 1, left alone -1, both together 0.
    if (name == "Horizontal") return (keyHeld(Key::Right) ? 1.0f : 0.0f) - (keyHeld(Key::Left) ? 1.0f : 0.0f);
    if (name == "Vertical") return (keyHeld(Key::Up) ? 1.0f : 0.0f) - (keyHeld(Key::Down) ? 1.0f : 0.0f);
    // The insertion succeeds only the first time a name is seen, so a name read every frame is
    // logged once.
    if (warnedAxes_.insert(std::string(name)).second)
        Log::Warning("Input::GetAxis: no axis named \"" + std::string(name) +
                     "\" (there are \"Mouse X\", \"Mouse Y\", \"Horizontal\", \"Vertical\"); it reads 0");
    return 0.0f;
}

// ---- static access

InputSystem& Input::system() {
    return Engine::Current().system<InputSystem>();
}

glm::vec2 Input::mousePosition() {
    return system().pointer();
}
glm::vec2 Input::pointerPosition() {
    return Engine::Current().system<UiSystem>().ScreenToReference(system().pointer());
}
bool Input::GetMouseButtonDown(int button) {
    // Only button 0 exists here; other numbers read false.
    return button == 0 && system().pointerDown();
}
bool Input::GetMouseButton(int button) {
    return button == 0 && system().pointerHeld();
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && system().pointerUp();
}
float Input::GetAxis(std::string_view name) {
    return system().Axis(name);
}
bool Input::GetKeyDown(Key key) {
    return system().keyDown(key);
}
bool Input::GetKey(Key key) {
    return system().keyHeld(key);
}
bool Input::GetKeyUp(Key key) {
    return system().keyUp(key);
}
bool Input::anyKeyDown() {
    return system().anyKeyDown();
}

namespace {
// The conversion happens when the event is injected, not when the queue is handled.
glm::vec2 ToPixels(float x, float y) {
    return Engine::Current().system<UiSystem>().ReferenceToScreen({x, y});
}
}  // namespace

void Input::InjectPointerDown(float x, float y) {
    system().QueuePointerDown(ToPixels(x, y));
}
void Input::InjectPointerMove(float x, float y) {
    system().QueuePointerMove(ToPixels(x, y));
}
void Input::InjectPointerUp(float x, float y) {
    system().QueuePointerUp(ToPixels(x, y));
}
// Both events land in the same queue run, so afterwards pointerDown and pointerUp are true while
// pointerHeld is false.
void Input::Click(float x, float y) {
    InjectPointerDown(x, y);
    InjectPointerUp(x, y);
}
void Input::InjectPointerDownPixels(const glm::vec2& p) {
    system().QueuePointerDown(p);
}
void Input::InjectPointerMovePixels(const glm::vec2& p) {
    system().QueuePointerMove(p);
}
void Input::InjectPointerUpPixels(const glm::vec2& p) {
    system().QueuePointerUp(p);
}
void Input::InjectKey(Key key) {
    system().QueueKeyDown(key);
    system().QueueKeyUp(key);
}
void Input::InjectKeyDown(Key key) {
    system().QueueKeyDown(key);
}
void Input::InjectKeyUp(Key key) {
    system().QueueKeyUp(key);
}
void Input::InjectText(std::string utf8) {
    system().QueueText(std::move(utf8));
}

}  // namespace engine
