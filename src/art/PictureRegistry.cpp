/*
 * Turns a picture name into pixels and registers them with a sprite library. `DrawPicture` tries
 * the fixed names first, then asks the content for a look. Fixed and garment pictures go through
 * the process-wide cache, while item icons and skies are drawn anew on each call. Registration
 * happens either up front, through the two `Register` functions, or on demand, through
 * `EnsurePicture` and the painter that `InstallPicturePainter` sets. The painter finds the content
 * again on every call, so it holds no reference to it.
 */
#include "art/PictureRegistry.h"

#include <charconv>
#include <cstdio>
#include <string>

#include "art/PictureCache.h"
#include "art/Pictures.h"

namespace art {

namespace {

constexpr int kSignMax = 30;  // judges' sums of 22 or more give signs past 10; 30 covers any total
// The selector shows an option's picture 250 canvas units wide: drawn at that size, it shows
// pixel for pixel on a reference-sized screen.
constexpr int kSelectorPictureSize = 250;
constexpr std::pair<std::string_view, Face> kFaces[] = {
    {"smile", Face::Smile}, {"second", Face::Second}, {"normal", Face::Normal}, {"cry", Face::Cry}};
// The keys match those of `kFaces`, so each emoji face has an underline of its own colour.
constexpr std::pair<std::string_view, std::uint32_t> kLineColours[] = {
    {"smile", 0x3ecf8e}, {"second", 0x9bd94a}, {"normal", 0xffc23f}, {"cry", 0xff6b6b}};

// An empty image registers nothing, so the name stays free for a later attempt.
void Put(engine::SpriteLibrary& lib, std::string_view name, Image image, const engine::SpriteOptions& options = {}) {
    if (image.empty()) return;
    lib.Register(std::string(name), image.width, image.height, std::move(image.rgba), options);
}

// A picture DrawPicture draws for this name: the painter draws it again if its pixels are let go.
void Put(engine::SpriteLibrary& lib, std::string_view name, const std::optional<engine::PaintedSprite>& painted) {
    if (painted) lib.Register(std::string(name), painted->width, painted->height, painted->rgba, painted->options, true);
}

// The whole text must be a number: "12" passes, while "12x", "+3" and an empty string fail. "-1"
// does parse, so callers check the range themselves.
bool ParseInt(std::string_view s, int& out) {
    if (s.empty()) return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// The fixed picture of a name, or an empty image.
Image FixedPicture(std::string_view name) {
    if (name.starts_with("ui/")) return UiPicture(name.substr(3));
    if (name.starts_with("slot/")) {
        int slot = -1;
        if (ParseInt(name.substr(5), slot) && slot >= 0 && slot < content::kOutfitSlotCount) return SlotIcon(slot);
        return {};
    }
    if (name.starts_with("sign/")) {
        int n = -1;
        // Accepts up to 99, the most two digits can show, although only 0 to `kSignMax` are
        // registered up front.
        if (ParseInt(name.substr(5), n) && n >= 0 && n <= 99) return NumberBadge(n);
        return {};
    }
    if (name.starts_with("particle/")) {
        for (std::string_view shape : content::kParticleShapes)
            if (name.substr(9) == shape) return ParticleSprite(shape);
        return {};
    }
    // The plain underline needs an exact match. "face/line/cry" passes this line and the face
    // loop, where its rest is "line/cry", and is found by the last loop.
    if (name == "face/line") return Underline(palette::White);
    for (const auto& [key, face] : kFaces)
        if (name.substr(0, 5) == "face/" && name.substr(5) == key) return EmojiFace(face);
    for (const auto& [key, hex] : kLineColours)
        if (name.starts_with("face/line/") && name.substr(10) == key) return Underline(Rgb(hex));
    return {};
}

// What a garment's picture is drawn from: its slot, shape, pattern and colours.
std::string GarmentKey(std::string_view name, const content::GarmentLook& g) {
    std::string key(name);
    key += "|" + std::to_string(g.slot) + "|" + g.shape + "|" + g.pattern;
    // Colours are part of the key, so a changed look gets a new picture under the same name. Four
    // decimals are kept: (1, 0.5, 0, 1) adds "|1.0000 0.5000 0.0000 1.0000", and colours that
    // differ by less than that share a picture.
    for (const content::Color& c : g.colors) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "|%.4f %.4f %.4f %.4f", static_cast<double>(c.r), static_cast<double>(c.g),
                      static_cast<double>(c.b), static_cast<double>(c.a));
        key += buf;
    }
    return key;
}

// The garment pictures are the costly ones and the same in every match of a level: kept for
// the process by what they are drawn from.
std::optional<engine::PaintedSprite> GarmentPainted(std::string_view name, const content::GarmentLook& look) {
    // The size is not in the key because it is the same for every garment here; if it ever varies,
    // it must be added. The final `true` lets the cache drop the picture once its budget is
    // exceeded.
    return CachedPicture(GarmentKey(name, look), [&] { return GarmentPicture(look, kSelectorPictureSize); },
                         PictureOptions(name), true);
}

// Also serves as the test for a fixed name: any other name draws an empty image, which the cache
// does not keep, so the result is nothing and `DrawPicture` goes on to the content.
std::optional<engine::PaintedSprite> FixedPainted(std::string_view name) {
    return CachedPicture(std::string(name), [&] { return FixedPicture(name); }, PictureOptions(name), false);
}

// Hats and finishing moves share the `EffectLook` type, so only the name's prefix tells which icon
// to draw. Garment looks give an empty image here; `DrawPicture` takes them out beforehand.
Image LookPicture(const content::PictureLook& look, std::string_view name) {
    if (auto* s = std::get_if<const content::SkinLook*>(&look)) return SkinIcon(**s);
    if (auto* e = std::get_if<const content::EffectLook*>(&look))
        return name.starts_with("emoji/") ? FinishingMoveIcon(**e) : EffectIcon(**e);
    if (auto* p = std::get_if<const content::PetLook*>(&look)) return PetIcon(**p);
    if (auto* sky = std::get_if<const engine::SkyMaterial*>(&look)) return SkyPicture(**sky);
    return {};
}

}  // namespace

// Names not listed keep the default options. A border of zero at bottom and top keeps only the two
// ends, for strips that stretch sideways. The values are pixels of the drawn picture and must
// follow its shape: an underline 40 high is inset by 4 with corners of radius 12, so its curve
// ends at 16, inside the border of 18.
engine::SpriteOptions PictureOptions(std::string_view name) {
    engine::SpriteOptions o;
    // Nine-slice borders (left, bottom, right, top) keep the rounded corners whatever the size.
    if (name == "ui/round") o.border = glm::vec4(40.0f);
    else if (name == "ui/card") o.border = glm::vec4(50.0f);
    else if (name == "ui/pill") o.border = glm::vec4(47.0f);
    else if (name == "ui/bar") o.border = glm::vec4(23.0f);
    else if (name == "ui/panel") o.border = glm::vec4(46.0f);
    else if (name == "ui/button" || name == "ui/button_pressed" || name == "ui/button_disabled") o.border = glm::vec4(46.0f, 46.0f, 46.0f, 46.0f);
    else if (name == "ui/timebar_back" || name == "ui/timebar_fill") o.border = glm::vec4(23.0f, 0.0f, 23.0f, 0.0f);
    else if (name == "ui/banner") o.border = glm::vec4(64.0f, 0.0f, 64.0f, 0.0f);
    else if (name.starts_with("face/line")) o.border = glm::vec4(18.0f, 0.0f, 18.0f, 0.0f);
    return o;
}

// Each name built here has to be one `FixedPicture` understands; `RegisterCommonPictures` silently
// skips a name that yields no picture.
std::vector<std::string> CommonPictureNames() {
    std::vector<std::string> names;
    for (std::string_view ui : UiPictureNames()) names.push_back("ui/" + std::string(ui));
    for (int s = 0; s < content::kOutfitSlotCount; ++s) names.push_back("slot/" + std::to_string(s));
    for (const auto& [key, face] : kFaces) names.push_back("face/" + std::string(key));
    names.emplace_back("face/line");
    for (const auto& [key, hex] : kLineColours) names.push_back("face/line/" + std::string(key));
    for (int n = 0; n <= kSignMax; ++n) names.push_back("sign/" + std::to_string(n));
    for (std::string_view shape : content::kParticleShapes) names.push_back("particle/" + std::string(shape));
    return names;
}

void RegisterCommonPictures(engine::SpriteLibrary& lib) {
    for (const std::string& name : CommonPictureNames()) Put(lib, name, FixedPainted(name));
}

void RegisterCatalogPictures(engine::SpriteLibrary& lib, const content::GameContent& c) {
    const auto& shop = c.dataShopSkinScriptable;
    // An item's own preview name wins; without one, the name is made from the kind and the item's
    // place in its list, so reordering the list renames such pictures.
    auto name = [](const IItem& item, std::string_view kind, std::size_t i) {
        return item.preview.empty() ? content::ItemSpriteName(kind, static_cast<int>(i)) : item.preview.name;
    };
    for (std::size_t i = 0; i < shop.skinItems.size(); ++i) Put(lib, name(*shop.skinItems[i], "skin", i), SkinIcon(shop.skinItems[i]->look));
    for (std::size_t i = 0; i < shop.hatItems.size(); ++i) Put(lib, name(*shop.hatItems[i], "hat", i), EffectIcon(shop.hatItems[i]->look));
    for (std::size_t i = 0; i < shop.emojiItems.size(); ++i)
        Put(lib, name(*shop.emojiItems[i], "emoji", i), FinishingMoveIcon(shop.emojiItems[i]->look));
    for (std::size_t i = 0; i < shop.petItems.size(); ++i) Put(lib, name(*shop.petItems[i], "pet", i), PetIcon(shop.petItems[i]->look));
    for (const auto& e : c.enviroment.enviromentElements) {
        // The fallback uses the environment's own id, not its place in the list.
        const std::string skyName = e.skyMaterial.name.empty() ? content::SkySpriteName(e.id) : e.skyMaterial.name;
        Put(lib, skyName, SkyPicture(e.skyMaterial));
    }
}

// Fixed names come first, so content cannot replace them, and they work with null content.
// Garments are cached by look; the remaining pictures get a new pixel buffer on each call.
std::optional<engine::PaintedSprite> DrawPicture(std::string_view name, const content::GameContent* c) {
    if (std::optional<engine::PaintedSprite> fixed = FixedPainted(name)) return fixed;
    if (!c) return std::nullopt;
    const content::PictureLook look = c->FindPicture(name);
    if (auto* g = std::get_if<const content::GarmentLook*>(&look)) return GarmentPainted(name, **g);
    Image image = LookPicture(look, name);
    if (image.empty()) return std::nullopt;
    return engine::PaintedSprite{image.width, image.height, engine::SpritePixels(std::move(image.rgba)), PictureOptions(name)};
}

// A name already registered returns true without drawing, even if the content has changed since.
bool EnsurePicture(engine::SpriteLibrary& lib, std::string_view name, const content::GameContent* c) {
    if (lib.Registered(name)) return true;
    const std::optional<engine::PaintedSprite> painted = DrawPicture(name, c);
    Put(lib, name, painted);
    return painted.has_value();
}

void InstallPicturePainter(engine::SpriteLibrary& lib) {
    // Returning here leaves the release listener unset too, so painter and listener are installed
    // together or not at all.
    if (lib.hasPainter()) return;  // the art's, or one a test put there
    lib.SetPainter([](std::string_view name) { return DrawPicture(name, content::InstalledContentOrNull()); });
    // Pixels a frontend has uploaded are not kept for the process either.
    lib.SetReleaseListener([](std::string_view, const engine::SpritePixels& pixels) { LetGoOfPicture(pixels); });
}

}  // namespace art
