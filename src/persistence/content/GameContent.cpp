/*
 * Answers questions about loaded content and owns the one installed instance of the process.
 * FindPicture takes a picture name apart into a kind and indexes and returns a pointer to the
 * matching look inside the content, so that pointer is good only while the content lives.
 * InstallContent has to run before InstalledContent, and both a second install and ResetContent
 * end the life of the records handed out before.
 */
#include "persistence/content/GameContent.h"

#include <charconv>
#include <set>

#include "platform/Assert.h"

namespace content {

namespace {

// The installed content. Constant-initialised (empty) and filled only by InstallContent.
std::unique_ptr<GameContent> gInstalled;

// Reads "<int>" at the front of `s`, then one '/' unless it was the last field.
bool TakeIndex(std::string_view& s, int& out, bool last) {
    // from_chars takes a minus sign but no plus sign or leading space, and reports a number too
    // large for int as an error. A result may thus be negative, and range checks are left to the
    // caller. From "2/0/1" the first call yields 2 and leaves "0/1".
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    if (ec != std::errc() || end == s.data()) return false;
    s.remove_prefix(static_cast<std::size_t>(end - s.data()));
    // Nothing may follow the last number, so "3/" and "3x" are refused.
    if (last) return s.empty();
    if (s.empty() || s.front() != '/') return false;
    s.remove_prefix(1);
    return true;
}

// The sign is tested before the cast, since -1 as a size would become a huge number. An id outside
// the list gives null.
template <class T>
const T* ItemIn(const std::vector<std::unique_ptr<T>>& list, int id) {
    return id >= 0 && static_cast<std::size_t>(id) < list.size() ? list[static_cast<std::size_t>(id)].get() : nullptr;
}

}  // namespace

// The set drops repeats: three levels titled A, A and B count as 2 concepts.
int GameContent::ConceptCount() const {
    std::set<std::string> names;
    for (const auto& card : levelsData) names.insert(card->concepttemName);
    return static_cast<int>(names.size());
}

// Yields one entry more than there are commas: "a,,b" gives "a", "" and "b", a trailing comma adds
// an empty entry, and an empty pool gives one empty entry.
std::vector<std::string> SplitNamePool(std::string_view pool) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = pool.find(',', start);
        out.emplace_back(pool.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

std::vector<std::string> GameContent::NamePool() const { return SplitNamePool(dataMapScriptable.Name); }

// An ordered_json keeps its keys in the order written here, where the plain json type would sort
// them.
nlohmann::ordered_json GameContent::Counts() const {
    const auto& c = dataShopSkinScriptable;
    return {{"levels", levelsData.size()},     {"concepts", ConceptCount()},  {"skins", c.skinItems.size()},
            {"hats", c.hatItems.size()},       {"emojis", c.emojiItems.size()}, {"pets", c.petItems.size()},
            {"names", NamePool().size()}};
}

// Every failure ends in monostate: no slash, an unknown kind, a malformed number or an index
// outside its list. "hat/2" gives the look of hatItems[2].
PictureLook GameContent::FindPicture(std::string_view name) const {
    const auto slash = name.find('/');
    if (slash == std::string_view::npos) return {};
    const std::string_view kind = name.substr(0, slash);
    std::string_view rest = name.substr(slash + 1);
    int a = 0, b = 0, c = 0;
    const auto& cat = dataShopSkinScriptable;
    if (kind == "garment") {
        // Only garments carry three numbers. The other kinds take exactly one, so "skin/2/1" is
        // refused further down.
        if (!TakeIndex(rest, a, false) || !TakeIndex(rest, b, false) || !TakeIndex(rest, c, true)) return {};
        if (a < 0 || static_cast<std::size_t>(a) >= levelsData.size()) return {};
        // Only the level is range-checked here. Slot and option go to look() as parsed, and a null
        // answer counts as an unknown name.
        if (const GarmentLook* look = levelsData[static_cast<std::size_t>(a)]->look(b, c)) return look;
        return {};
    }
    if (!TakeIndex(rest, a, true)) return {};
    if (kind == "skin") {
        if (auto* s = ItemIn(cat.skinItems, a)) return &s->look;
    } else if (kind == "hat") {
        if (auto* h = ItemIn(cat.hatItems, a)) return &h->look;
    } else if (kind == "emoji") {
        if (auto* e = ItemIn(cat.emojiItems, a)) return &e->look;
    } else if (kind == "pet") {
        if (auto* p = ItemIn(cat.petItems, a)) return &p->look;
    } else if (kind == "sky") {
        const auto& list = enviroment.enviromentElements;
        // Set-ups are stored by value, so growing the vector can move them and end this pointer.
        // Shop items sit behind unique_ptr and stay put.
        if (a >= 0 && static_cast<std::size_t>(a) < list.size()) return &list[static_cast<std::size_t>(a)].skyMaterial;
    }
    return {};
}

// The assertion comes before the move, so a failed load is caught while the previous content is
// still in place. The move then destroys that content, along with whatever references into it were
// kept.
GameContent& InstallContent(std::unique_ptr<GameContent> content) {
    ENGINE_ASSERT(content, "InstallContent needs loaded content: pass the result of LoadContent");
    gInstalled = std::move(content);
    return *gInstalled;
}

// Does nothing when no content is installed, so it may be called twice.
void ResetContent() { gInstalled.reset(); }

GameContent& InstalledContent() {
    ENGINE_ASSERT(gInstalled, "no game content installed: the program (or the test) must call "
                              "content::InstallContent(LoadContent(dir)) before building scenes");
    return *gInstalled;
}

// For callers that can do without content: null before an install and after a reset, where
// InstalledContent would assert.
GameContent* InstalledContentOrNull() { return gInstalled.get(); }

}  // namespace content
