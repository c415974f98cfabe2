// `state` in every scene: the counts of the installed game content (null before any is).
#include "app/DriverState.h"
#include "persistence/content/GameContent.h"

namespace dressup {

void AddContentState(DriverExtensions& ext) {
    ext.AddStateProvider("content", "", [](DriverJson& state) {
        const content::GameContent* c = content::InstalledContentOrNull();
        state["content"] = c ? DriverJson(c->Counts()) : DriverJson(nullptr);
    });
}

}  // namespace dressup
