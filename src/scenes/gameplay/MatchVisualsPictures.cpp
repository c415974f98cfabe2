// The match's pictures in the sprite library: the fixed set once per engine, and the selector
// pictures of the level being played. Drawing them takes a few hundred milliseconds, so what
// was drawn is kept for the process: a later engine (tests, benchmarks, tools) only copies.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "art/PictureRegistry.h"
#include "match/LevelManager.h"
#include "persistence/StoredIndex.h"
#include "persistence/content/GameContent.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/SpriteLibrary.h"
#include "scenes/gameplay/MatchVisualsArt.h"

namespace dressup::gameplay::visuals {

namespace {

using Snapshot = std::vector<engine::SpriteImage>;

// Registers into `lib` with `draw`, or copies what an earlier engine drew into `kept`.
template <class Draw>
void RegisterKept(engine::SpriteLibrary& lib, Snapshot& kept, bool& drawn, Draw draw) {
    if (drawn) {
        for (const engine::SpriteImage& s : kept) lib.Register(s.name, s.width, s.height, s.rgba, s.options);
        return;
    }
    std::map<std::string, std::uint64_t> before;  // what `draw` adds or replaces is kept
    for (const engine::SpriteImage* s : lib.all()) before[s->name] = s->version;
    draw();
    for (const engine::SpriteImage* s : lib.all()) {
        const auto b = before.find(s->name);
        if (b == before.end() || b->second != s->version) kept.push_back(*s);
    }
    drawn = true;
}

// The sprite name of the level's first garment option (registered together with the rest).
std::string FirstPictureName(const Cards& cards, int level) {
    for (int slot = 0; slot < content::kOutfitSlotCount; ++slot) {
        if (cards.itemLooks[static_cast<std::size_t>(slot)].empty()) continue;
        const std::vector<content::Sprite>* pics = cards.pictures(slot);
        return pics && !pics->empty() && !(*pics)[0].empty() ? (*pics)[0].name
                                                             : content::GarmentSpriteName(level, slot, 0);
    }
    return {};
}

// What a level's pictures are drawn from: their names and the garments' looks.
std::string LevelKey(const Cards& cards, int level) {
    std::string key = std::to_string(level);
    for (int slot = 0; slot < content::kOutfitSlotCount; ++slot) {
        if (const std::vector<content::Sprite>* pics = cards.pictures(slot))
            for (const content::Sprite& p : *pics) key += "|" + p.name;
        for (const content::GarmentLook& g : cards.itemLooks[static_cast<std::size_t>(slot)]) {
            key += "|" + std::to_string(g.slot) + g.shape + g.pattern;
            for (const content::Color& c : g.colors)
                key += "," + std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b) + " " +
                       std::to_string(c.a);
        }
    }
    return key;
}

struct KeptLevel {
    std::string key;
    Snapshot pictures;
    bool drawn = false;
};

}  // namespace

void EnsureMatchPictures(engine::Engine& engine) {
    auto& lib = engine.system<engine::SpriteLibrary>();
    if (!lib.Has("slot/0")) {
        static Snapshot common;
        static bool drawn = false;
        RegisterKept(lib, common, drawn, [&] { art::RegisterCommonPictures(lib); });
    }
    const content::GameContent* installed = content::InstalledContentOrNull();
    if (!installed || installed->levelsData.empty()) return;
    const int level = StoredIndexOrFirst(LevelManager::KeyCurrentLevelIndex,
                                         engine::PlayerPrefs::GetInt(LevelManager::KeyCurrentLevelIndex, 0),
                                         installed->levelsData.size());
    const Cards& cards = *installed->levelsData[static_cast<std::size_t>(level)];
    const std::string first = FirstPictureName(cards, level);
    if (first.empty() || lib.Has(first)) return;
    // The last two levels' pictures are kept (a replay, a test suite on one level), by what
    // they are drawn from.
    static std::deque<KeptLevel> kept;
    const std::string key = LevelKey(cards, level);
    auto it = std::find_if(kept.begin(), kept.end(), [&](const KeptLevel& k) { return k.key == key; });
    if (it == kept.end()) {
        if (kept.size() >= 2) kept.pop_front();
        kept.push_back({key, {}, false});
        it = std::prev(kept.end());
    }
    RegisterKept(lib, it->pictures, it->drawn, [&] { art::RegisterLevelPictures(lib, *installed, level); });
}

}  // namespace dressup::gameplay::visuals
