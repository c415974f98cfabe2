/*
 * Picks a random set-up in Awake and applies it to the scene. ShowEnvi joins two parallel lists,
 * the scene objects here and the set-ups in DataManager, and writes sky and fog to the engine's
 * render settings.
 */
#include "match/EnviromentManager.h"

#include "persistence/DataManager.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/camera/RenderSettings.h"

void EnviromentManager::Awake() { ShowEnvi(engine::Random::Range(0, static_cast<int>(lstEnvi.size()))); }

void EnviromentManager::ShowEnvi(int id) {
    auto data = DataManager::Instance();
    const Enviroment* envi = data ? data->enviroment.get() : nullptr;
    const std::size_t elements = envi ? envi->enviromentElements.size() : 0;
    // The id must fit both lists: with 4 scene objects and 3 set-ups, id 3 is refused. A refused
    // id also leaves `_shownId` as it was.
    if (id < 0 || static_cast<std::size_t>(id) >= lstEnvi.size() || static_cast<std::size_t>(id) >= elements) {
        engine::Log::Warning("EnviromentManager: no environment set-up " + std::to_string(id) + " (" +
                             std::to_string(lstEnvi.size()) + " scene objects, " + std::to_string(elements) +
                             " set-ups); the scene keeps its sky");
        return;
    }
    const EnviromentElement& element = envi->enviromentElements[static_cast<std::size_t>(id)];
    if (auto& object = lstEnvi[static_cast<std::size_t>(id)]) object->SetActive(true);
    auto& settings = engine().system<engine::RenderSettings>();
    settings.skybox = element.skyMaterial;
    settings.fog = true;
    settings.fogColor = element.colorFog;
    _shownId = id;
}
