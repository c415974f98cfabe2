#include "app/Startup.h"

#include "platform/Log.h"
#include "scenes/SceneList.h"

namespace dressup {

engine::EngineOptions MakeEngineOptions(const GlobalOptions& options) {
    engine::EngineOptions e;
    e.fixedDeltaTime = options.dt;
    e.seed = options.seed;
    return e;
}

bool Boot(engine::Engine& engine, const GlobalOptions& /*options*/) {
    RegisterScenes(engine.sceneManager().registry());
    return true;
}

}  // namespace dressup
