#pragma once
// Everything the content files hold, loaded and checked: the level table, the shop
// catalogue, the map data with the opponent name pool, the environments and the remote
// configuration defaults. The program loads it once (LoadContent) and installs it; scene
// components reach it through InstalledContent() (DataManager, LevelManager) and hold
// engine::Ref handles to its records, which read as absent once it is reset.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "match/Cards.h"
#include "match/Enviroment.h"
#include "persistence/DataMapScriptable.h"
#include "persistence/DataShopSkinScriptable.h"
#include "persistence/content/RemoteConfigDefaults.h"

namespace content {

// What a picture name is drawn from (the alternative matches the name's kind).
using PictureLook = std::variant<std::monostate, const GarmentLook*, const SkinLook*, const EffectLook*,
                                 const PetLook*, const engine::SkyMaterial*>;

class GameContent {
public:
    std::vector<std::unique_ptr<Cards>> levelsData;  // level table, in level order
    DataShopSkinScriptable dataShopSkinScriptable;  // shop catalogue
    DataMapScriptable dataMapScriptable;            // map data and opponent name pool
    std::vector<Color> colorDrop;                   // pastel colours (GlobalConfig)
    Enviroment enviroment;                          // environment set-ups
    RemoteConfigDefaults remoteDefaults;

    GameContent() = default;
    GameContent(const GameContent&) = delete;
    GameContent& operator=(const GameContent&) = delete;

    // Distinct concept titles of the level table.
    int ConceptCount() const;
    // Entries of the name pool split at every comma (empty entries kept).
    std::vector<std::string> NamePool() const;
    // {"levels":14,"concepts":7,"skins":13,"hats":6,"emojis":6,"pets":3,"names":91}
    nlohmann::ordered_json Counts() const;
    // The look a picture name stands for: "garment/<level>/<slot>/<option>", "skin/<id>",
    // "hat/<id>", "emoji/<id>", "pet/<id>", "sky/<id>"; monostate for an unknown name.
    PictureLook FindPicture(std::string_view spriteName) const;
};

// A name pool (`DataMapScriptable::Name`) split at every comma: empty entries kept, no trimming.
std::vector<std::string> SplitNamePool(std::string_view pool);

// ---- the installed content (one per process; tests install their own and reset)
// Installs `content` (replacing and destroying the previous one).
GameContent& InstallContent(std::unique_ptr<GameContent> content);
void ResetContent();
// The installed content; a set-up fault (an assertion) when none is installed.
GameContent& InstalledContent();
GameContent* InstalledContentOrNull();

// Installs for the life of a scope, then resets (tests, tools).
class ScopedContent {
public:
    explicit ScopedContent(std::unique_ptr<GameContent> content) : content_(&InstallContent(std::move(content))) {}
    ~ScopedContent() { ResetContent(); }
    ScopedContent(const ScopedContent&) = delete;
    ScopedContent& operator=(const ScopedContent&) = delete;
    GameContent& operator*() const { return *content_; }
    GameContent* operator->() const { return content_; }

private:
    GameContent* content_;
};

}  // namespace content
