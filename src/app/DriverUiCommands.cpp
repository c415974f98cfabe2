// The driver's button, pointer and key commands. Coordinates are reference-canvas units
// (1080x1920 portrait, origin bottom-left, y up).
//
//   press NAME      presses the button on the first active object with that name or path,
//                   at once (its handlers run before the answer; nothing is stepped)
//                   -> {"ok":true,"pressed":"btnOk","scene":...,"time":...,"frame":...}
//                   absent, hidden, without a button or not interactable: an error that says which
//   tap X Y         a pointer click there, hit-tested topmost first, delivered in one frame
//                   -> {"ok":true,"hit":"btnOk" or null,"scene":...,"time":...,"frame":...}
//   drag NAME DX    presses on the centre of the element, moves DX units to the right over
//                   10 frames, releases (12 frames in all)
//                   -> {"ok":true,"from":[x,y],"to":[x+DX,y],"scene":...}
//   key K           a key pressed and released in one frame (names: a..z, 0..9, enter,
//                   escape, space, backspace, tab, delete, left, right, up, down)
//                   -> {"ok":true,"key":"Escape","scene":...}
#include <cmath>
#include <string>

#include "app/Driver.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace dressup {

namespace {

constexpr int kDragMoveFrames = 10;

// Any finite coordinate: points off the canvas simply hit nothing.
float ParseCoordinate(const std::string& text, const char* what) {
    const double v = ParseFloat(text, what);
    if (std::fabs(v) > 1e6) throw DriverError(std::string(what) + " is far off the canvas: '" + text + "'");
    return static_cast<float>(v);
}

DriverJson Press(Driver& d, const DriverCommandLine& c) {
    if (c.argc() < 1) throw DriverError("usage: press NAME");
    const std::string name = c.Rest(0);
    engine::GameObject& g = d.RequireActiveObject(name);
    engine::Button* button = g.GetComponent<engine::Button>();
    if (!button) throw DriverError("'" + name + "' has no button");
    if (const std::string why = button->WhyNotPressable(); !why.empty())
        throw DriverError("'" + name + "' cannot be pressed: " + why);
    if (!button->Press()) throw DriverError("'" + name + "' refused the press");
    DriverJson out;
    out["ok"] = true;
    out["pressed"] = g.name();
    d.AddSceneFields(out);
    return out;
}

DriverJson Tap(Driver& d, const DriverCommandLine& c) {
    if (c.argc() != 2) throw DriverError("usage: tap X Y");
    const float x = ParseCoordinate(c.arg(0), "X");
    const float y = ParseCoordinate(c.arg(1), "Y");
    engine::UiSystem& ui = d.engine().system<engine::UiSystem>();
    const engine::UiHit hit = ui.RaycastTop(ui.ReferenceToScreen({x, y}));
    DriverJson out;
    out["ok"] = true;
    out["hit"] = hit.object ? DriverJson(hit.object->name()) : DriverJson(nullptr);
    engine::Input::Click(x, y);
    d.engine().StepFixed();
    d.AddSceneFields(out);
    return out;
}

DriverJson Drag(Driver& d, const DriverCommandLine& c) {
    if (c.argc() < 2) throw DriverError("usage: drag NAME DX");
    const float dx = ParseCoordinate(c.words.back(), "DX");
    const std::string name = c.Middle(0, 1);
    engine::GameObject& g = d.RequireActiveObject(name);
    const engine::RectTransform* rect = g.GetComponent<engine::RectTransform>();
    if (!rect) throw DriverError("'" + name + "' is not a UI element (it has no RectTransform)");
    engine::UiSystem& ui = d.engine().system<engine::UiSystem>();
    const glm::vec2 from = ui.ScreenToReference(rect->GetScreenRect().center());
    engine::Input::InjectPointerDown(from.x, from.y);
    d.engine().StepFixed();
    for (int i = 1; i <= kDragMoveFrames; ++i) {
        engine::Input::InjectPointerMove(from.x + dx * static_cast<float>(i) / kDragMoveFrames, from.y);
        d.engine().StepFixed();
    }
    engine::Input::InjectPointerUp(from.x + dx, from.y);
    d.engine().StepFixed();
    DriverJson out;
    out["ok"] = true;
    out["from"] = DriverJson::array({Rounded(from.x, 2), Rounded(from.y, 2)});
    out["to"] = DriverJson::array({Rounded(from.x + dx, 2), Rounded(from.y, 2)});
    d.AddSceneFields(out);
    return out;
}

DriverJson Key(Driver& d, const DriverCommandLine& c) {
    if (c.argc() != 1) throw DriverError("usage: key K");
    const std::optional<engine::Key> key = engine::KeyFromName(c.arg(0));
    if (!key || *key == engine::Key::Unknown) throw DriverError("no key named '" + c.arg(0) + "'");
    engine::Input::InjectKey(*key);
    d.engine().StepFixed();
    DriverJson out;
    out["ok"] = true;
    out["key"] = engine::ToString(*key);
    d.AddSceneFields(out);
    return out;
}

}  // namespace

void RegisterBuiltinUiCommands(DriverExtensions& ext) {
    ext.AddCommand("press", "press NAME", Press);
    ext.AddCommand("tap", "tap X Y", Tap);
    ext.AddCommand("drag", "drag NAME DX", Drag);
    ext.AddCommand("key", "key K", Key);
}

}  // namespace dressup
