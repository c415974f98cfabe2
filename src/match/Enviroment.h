#pragma once
// The environment set-ups of the match scene: sky, fog and scenery of each. Entry i goes with
// entry i of `EnviromentManager::lstEnvi`.
#include <string>
#include <vector>

#include "persistence/content/ContentTypes.h"
#include "persistence/content/Looks.h"
#include "platform/Ref.h"
#include "platform/camera/RenderSettings.h"

struct EnviromentElement {
    std::string nameEnvi;                  // name of the set-up
    int id = 0;                            // number of the set-up
    engine::SkyMaterial skyMaterial;       // the scene's sky; its name is "sky/<id>"
    content::Color colorShadow{0.0f};      // stored, not applied
    content::Color colorFog{0.0f};         // the scene's fog colour
    content::EnvironmentLook look;         // the set-up's scenery
};

class Enviroment : public engine::Object {
public:
    std::vector<EnviromentElement> enviromentElements;
};
