#pragma once
// The environment set-ups of the match scene: sky, fog and decor of each. Entry i goes with
// entry i of `EnviromentManager::lstEnvi`.
#include <string>
#include <vector>

#include "persistence/content/ContentTypes.h"
#include "persistence/content/Looks.h"
#include "platform/Ref.h"

struct EnviromentElement {
    std::string nameEnvi;                  // name of the set-up
    int id = 0;                            // number of the set-up
    content::SkyLook skyMaterial;          // the scene's sky
    content::Sprite skySprite;             // "sky/<id>": the sky's picture handle
    content::Color colorShadow{0.0f};      // stored, not applied
    content::Color colorFog{0.0f};         // the scene's fog colour
    std::vector<content::DecorLook> decor; // the set-up's scenery
};

class Enviroment : public engine::Object {
public:
    std::vector<EnviromentElement> enviromentElements;
};
