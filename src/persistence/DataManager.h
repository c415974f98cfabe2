#pragma once
// The way every scene reaches the fixed content: the environments, the shop catalogue and
// the map data. A new DataManager points at the installed content (content::InstallContent);
// a scene builder or a test may point it elsewhere before the scene starts.
#include "match/Enviroment.h"
#include "persistence/DataMapScriptable.h"
#include "persistence/DataShopSkinScriptable.h"
#include "persistence/Singleton.h"
#include "platform/Ref.h"

namespace content {
class GameContent;
}

class DataManager : public Fernquill::Utils::SingletonMono<DataManager> {
public:
    engine::Ref<Enviroment> enviroment;
    engine::Ref<DataShopSkinScriptable> dataShopSkinScriptable;
    engine::Ref<DataMapScriptable> dataMapScriptable;

    DataManager();
    // Points the three fields at `content`'s records.
    void Use(content::GameContent& content);
};
