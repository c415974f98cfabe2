#include "app/Startup.h"

#include <cstdio>

#include "persistence/content/ContentLoader.h"
#include "platform/Log.h"
#include "platform/net/HttpProbe.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePrefs.h"
#include "platform/services/HeadlessAppService.h"
#include "scenes/SceneList.h"

namespace dressup {

engine::EngineOptions MakeEngineOptions(const GlobalOptions& options) {
    engine::EngineOptions e;
    e.fixedDeltaTime = options.dt;
    e.seed = options.seed;
    return e;
}

bool Boot(engine::Engine& engine, const GlobalOptions& options) {
    // The game refuses to start on faulty content, with the fault's message, before it
    // touches the data folder.
    const std::filesystem::path dir =
        options.contentDir.empty() ? content::FindContentDir() : std::filesystem::path(options.contentDir);
    content::LoadResult loaded = content::LoadContent(dir);
    if (!loaded.ok()) {
        engine::Log::Error(loaded.error);
        if (!engine::Log::Echo()) std::fprintf(stderr, "%s\n", loaded.error.c_str());
        return false;
    }
    content::InstallContent(std::move(loaded.content));

    // The headless service; a windowed frontend installs its own after Boot.
    engine::AppService::Install(
        std::make_unique<engine::HeadlessAppService>(engine::AppSettings::FromEnvironment(options.dataDir)));
    const engine::SqlitePrefs& prefs = engine::InstallPrefsFile(options.dataDir);
    engine::Log::Info("preferences: " + prefs.Describe());
    if (!options.echoUrl.empty()) engine::SetEchoUrl(options.echoUrl);

    RegisterScenes(engine.sceneManager().registry());
    return true;
}

}  // namespace dressup
