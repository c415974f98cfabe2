// The look descriptors as the content files write them (assets/data/README.md).
#include "persistence/content/ContentReaders.h"

namespace content {

namespace {

// At least one colour is required, so a look that was read has a main colour at index 0. File
// order is kept.
std::vector<Color> ReadColors(const Node& node, std::size_t maxCount) {
    const std::size_t n = node.ExpectArray(1, maxCount);
    std::vector<Color> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) out.push_back(node.At(i).HexColor());
    return out;
}

// Node::Name yields a position in `names`, which is turned back into an owned string, so the look
// stores the name and does not depend on the order of the set.
std::string ReadNameOf(const Node& node, NameSet names, std::string_view what) {
    return std::string(names[static_cast<std::size_t>(node.Name(names, what))]);
}

}  // namespace

std::string ReadLabel(const Node& node) { return node.String(1, 40); }

// ExpectObject must run first, since Field relies on the key being present. The slot comes from
// the caller, not from the file.
GarmentLook ReadGarmentLook(const Node& node, int slot) {
    node.ExpectObject({"shape", "colors", "pattern", "label"});
    GarmentLook look;
    look.slot = slot;
    const std::string what = "shape for the " + std::string(SlotName(slot)) + " slot";
    // The allowed set follows the slot: "boots" is accepted for slot 1 and refused for slot 0.
    // `what` words the fault, as in "shape for the shoes slot".
    look.shape = ReadNameOf(node.Field("shape"), GarmentShapes(slot), what);
    look.colors = ReadColors(node.Field("colors"), 3);
    look.pattern = ReadNameOf(node.Field("pattern"), kGarmentPatterns, "pattern");
    look.label = ReadLabel(node.Field("label"));
    return look;
}

SkinLook ReadSkinLook(const Node& node) {
    node.ExpectObject({"label", "skinTone", "hairStyle", "hairColor", "eyeColor", "baseTopColor", "baseBottomColor",
                       "baseShoesColor", "build"});
    SkinLook look;
    look.label = ReadLabel(node.Field("label"));
    look.skinTone = node.Field("skinTone").HexColor();
    // Slot 3 is the hair slot, so a skin's own hair draws on the same shapes as the hair garments.
    look.hairStyle = ReadNameOf(node.Field("hairStyle"), GarmentShapes(3), "hair style");
    look.hairColor = node.Field("hairColor").HexColor();
    look.eyeColor = node.Field("eyeColor").HexColor();
    look.baseTopColor = node.Field("baseTopColor").HexColor();
    look.baseBottomColor = node.Field("baseBottomColor").HexColor();
    look.baseShoesColor = node.Field("baseShoesColor").HexColor();
    look.build = ReadNameOf(node.Field("build"), kBodyBuilds, "body build");
    return look;
}

// Count and size must be above zero, while a speed of 0 is accepted. Up to four colours are
// allowed here, against three for a garment.
ParticleLook ReadParticleLook(const Node& node) {
    node.ExpectObject({"shape", "colors", "count", "size", "speed"});
    ParticleLook look;
    look.shape = ReadNameOf(node.Field("shape"), kParticleShapes, "particle shape");
    look.colors = ReadColors(node.Field("colors"), 4);
    look.count = node.Field("count").Int(1, 400);
    look.size = node.Field("size").Float(0.01f, 2.0f);
    look.speed = node.Field("speed").Float(0.0f, 20.0f);
    return look;
}

PetLook ReadPetLook(const Node& node) {
    node.ExpectObject({"label", "kind", "color"});
    PetLook look;
    look.label = ReadLabel(node.Field("label"));
    look.kind = ReadNameOf(node.Field("kind"), kPetKinds, "pet kind");
    look.color = node.Field("color").HexColor();
    return look;
}

// Fills the engine's sky type directly rather than a look descriptor. HexColor gives alpha 1, so
// all three colours are opaque.
engine::SkyMaterial ReadSkyMaterial(const Node& node) {
    node.ExpectObject({"top", "horizon", "bottom"});
    engine::SkyMaterial sky;
    sky.topColor = node.Field("top").HexColor();
    sky.horizonColor = node.Field("horizon").HexColor();
    sky.bottomColor = node.Field("bottom").HexColor();
    return sky;
}

DecorLook ReadDecorLook(const Node& node) {
    node.ExpectObject({"kind", "color", "count"});
    DecorLook look;
    look.kind = ReadNameOf(node.Field("kind"), kDecorKinds, "decor kind");
    look.color = node.Field("color").HexColor();
    // A count of 0 is refused, so an entry in the file stands for at least one piece.
    look.count = node.Field("count").Int(1, 64);
    return look;
}

}  // namespace content
