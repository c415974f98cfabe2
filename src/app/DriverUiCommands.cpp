// The driver's pointer, button and key commands.
//
//   press NAME      presses the button on the first active object with that name or path
//                   -> {"ok":true,"name":...}; absent, hidden or not interactable: an error
//   tap X Y         a pointer click at reference-canvas coordinates (1080x1920), hit-tested
//                   -> {"ok":true,"x":..,"y":..,"hit":name or null}
//   drag NAME DX    a pointer drag from the object's centre, DX canvas units to the right
//   key K           a key press for one frame
#include <string>

#include "app/Driver.h"

namespace dressup {

namespace {

[[noreturn]] void NotYet(const char* what) { throw DriverError(std::string(what) + " not available yet"); }

DriverJson Press(Driver& d, const DriverCommandLine& c) {
    if (c.argc() < 1) throw DriverError("usage: press NAME");
    d.RequireActiveObject(c.Rest(0));
    NotYet("press: UI buttons are");
}

DriverJson Tap(Driver&, const DriverCommandLine& c) {
    if (c.argc() != 2) throw DriverError("usage: tap X Y");
    ParseFloat(c.arg(0), "X");
    ParseFloat(c.arg(1), "Y");
    NotYet("tap: pointer input is");
}

DriverJson Drag(Driver& d, const DriverCommandLine& c) {
    if (c.argc() < 2) throw DriverError("usage: drag NAME DX");
    ParseFloat(c.words.back(), "DX");
    d.RequireActiveObject(c.Middle(0, 1));
    NotYet("drag: pointer input is");
}

DriverJson Key(Driver&, const DriverCommandLine& c) {
    if (c.argc() != 1) throw DriverError("usage: key K");
    NotYet("key: keyboard input is");
}

}  // namespace

void RegisterBuiltinUiCommands(DriverExtensions& ext) {
    ext.AddCommand("press", "press NAME", Press);
    ext.AddCommand("tap", "tap X Y", Tap);
    ext.AddCommand("drag", "drag NAME DX", Drag);
    ext.AddCommand("key", "key K", Key);
}

}  // namespace dressup
