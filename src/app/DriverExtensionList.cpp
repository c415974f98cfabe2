// Every extension of the automation driver, one line each (see DriverState.h). A new
// provider for a scene or a component type goes in its own file under src/app/ and gets a
// line here.
#include "app/DriverState.h"

namespace dressup {

void RegisterDriverExtensions(DriverExtensions& /*extensions*/) {
}

}  // namespace dressup
