// Every extension of the automation driver, one line each (see DriverState.h). A new
// provider for a scene or a component type goes in its own file under src/app/, declared
// and called here.
#include "app/DriverState.h"

namespace dressup {

void AddEngineGetFields(DriverExtensions& extensions);  // DriverEngineFields.cpp
void AddContentState(DriverExtensions& extensions);     // DriverContentState.cpp
void AddUiGetFields(DriverExtensions& extensions);      // DriverUiFields.cpp
void AddGamePlayState(DriverExtensions& extensions);    // DriverGamePlayState.cpp

void RegisterDriverExtensions(DriverExtensions& extensions) {
    AddEngineGetFields(extensions);
    AddContentState(extensions);
    AddUiGetFields(extensions);
    AddGamePlayState(extensions);
}

}  // namespace dressup
