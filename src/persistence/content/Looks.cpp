/*
 * Holds the closed name sets that content files are checked against and builds the names under
 * which pictures are known. The readers pass a set, or the one GarmentShapes picks for a slot, to
 * the name check and keep the matching string in the look. Slot numbers tie the parts together:
 * GarmentShapes, SlotName and the field tables of the level reader must all use the same order.
 * The tables are constant, so the views and spans handed out stay valid while the program runs.
 */
#include "persistence/content/Looks.h"

namespace content {

// The sizes of these five arrays are repeated in the header, so adding a name means changing both.
// With fewer names than the size, the rest would be empty strings that count as members of the
// set.
const std::string_view kGarmentPatterns[6] = {"solid", "stripes", "dots", "sequins", "floral", "check"};
const std::string_view kBodyBuilds[5] = {"slim", "average", "curvy", "athletic", "petite"};
const std::string_view kParticleShapes[10] = {"sparkle", "star",  "heart", "confetti", "bubble",
                                              "smoke",   "flame", "petal", "note",     "ring"};
const std::string_view kPetKinds[5] = {"kitten", "puppy", "bunny", "chick", "fox"};
const std::string_view kDecorKinds[14] = {"palm_tree", "spotlight", "skyline", "disco_ball", "string_lights",
                                          "column",    "hedge",     "balloon", "cloud",      "neon_sign",
                                          "tree",      "lantern",   "speaker", "flag"};

namespace {
// These per-slot arrays take their length from their initialisers, and the span carries it along,
// so a new shape needs no other change here.
const std::string_view kTops[] = {"tshirt", "crop_top", "blouse", "tank_top", "gown_top",
                                  "blazer", "sports_top", "hoodie", "corset"};
const std::string_view kShoes[] = {"sneakers", "heels", "sandals", "boots", "flats", "platforms", "flip_flops",
                                   "loafers"};
const std::string_view kSkirts[] = {"mini_skirt", "pleated_skirt", "long_skirt", "ball_gown",
                                    "cocktail_dress", "sundress", "tutu", "pencil_skirt"};
const std::string_view kHair[] = {"bob", "long_straight", "ponytail", "curly", "bun", "pixie", "braids", "afro",
                                  "updo", "side_part"};
const std::string_view kBottoms[] = {"jeans", "shorts", "leggings", "trousers", "cargo_pants", "joggers", "flares"};
const std::string_view kGlasses[] = {"aviator", "round", "cat_eye", "heart", "visor", "star", "square", "oversized"};
const std::string_view kNecklaces[] = {"pearls", "chain", "choker", "pendant", "beads", "flower_lei", "medal",
                                       "bow_tie"};
const std::string_view kGloves[] = {"opera_gloves", "fingerless", "mittens", "lace_gloves", "sport_gloves",
                                    "leather_gloves"};
}  // namespace

// An unknown slot gets an empty span, in which no name can match.
std::span<const std::string_view> GarmentShapes(int slot) {
    switch (slot) {
        case 0: return kTops;
        case 1: return kShoes;
        case 2: return kSkirts;
        case 3: return kHair;
        case 4: return kBottoms;
        case 5: return kGlasses;
        case 6: return kNecklaces;
        case 7: return kGloves;
        default: return {};
    }
}

std::string_view SlotName(int slot) {
    static constexpr std::string_view kNames[] = {"top",    "shoes",   "skirt",    "hair",
                                                  "bottom", "glasses", "necklace", "gloves"};
    // The bounds test guards the array access: -1 and 8 both give "none". The list needs one entry
    // per slot up to kOutfitSlotCount.
    return slot >= 0 && slot < kOutfitSlotCount ? kNames[slot] : std::string_view("none");
}

// Level, slot and option are written as given, without a range check; ReadLevel passes zero-based
// values, so the third shoe option of the first level is "garment/0/1/2".
std::string GarmentSpriteName(int level, int slot, int option) {
    return "garment/" + std::to_string(level) + "/" + std::to_string(slot) + "/" + std::to_string(option);
}

std::string ItemSpriteName(std::string_view kind, int id) { return std::string(kind) + "/" + std::to_string(id); }

std::string SkySpriteName(int id) { return "sky/" + std::to_string(id); }

}  // namespace content
