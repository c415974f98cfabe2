#pragma once
// The map data. Of its fields the game reads only `Name`, the pool of opponent names: given
// names separated by commas, no blanks around the commas (a name listed twice is drawn
// twice as often).
#include <cstdint>
#include <string>

#include "persistence/content/ContentTypes.h"
#include "platform/Ref.h"

class DataMapScriptable : public engine::Object {
public:
    content::Color colorNamePartner{0.0f};
    content::Color colorNameEnemy{0.0f};
    std::int32_t numberMaxRevival = 1;
    float timeImortal = 5.0f;
    float timeFollowPlayer = 5.0f;
    float speedReduce = 0.8f;
    std::string Name;
    float timeFreezee = 10.0f;
};
