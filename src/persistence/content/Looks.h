#pragma once
// Look descriptors: what the art module needs to build a garment, a character, an effect or
// an environment, and the picture of each. They are data from the content files; every
// name in them belongs to one of the closed sets below (assets/data/README.md lists them
// for designers), so the renderer never meets a look it cannot draw.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/content/ContentTypes.h"

namespace content {

inline constexpr int kOutfitSlotCount = 8;  // 0 top .. 7 gloves

// One garment option of an outfit slot: its 3D model and its selector picture.
struct GarmentLook {
    int slot = 0;                 // 0..7, the list the option sits in
    std::string shape;            // one of GarmentShapes(slot)
    std::vector<Color> colors;    // 1..3: main colour first, then trims
    std::string pattern;          // one of kGarmentPatterns
    std::string label;            // what the designer calls it, e.g. "Silver sequin top"
};

// A character skin: the body and the base garments it wears before any pick.
struct SkinLook {
    std::string label;
    Color skinTone{1.0f};
    std::string hairStyle;        // one of GarmentShapes(3)
    Color hairColor{1.0f};
    Color eyeColor{1.0f};
    Color baseTopColor{1.0f};
    Color baseBottomColor{1.0f};
    Color baseShoesColor{1.0f};
    std::string build;            // one of kBodyBuilds
};

struct ParticleLook {
    std::string shape;            // one of kParticleShapes
    std::vector<Color> colors;    // 1..4
    int count = 0;                // particles per burst, 1..400
    float size = 0.1f;            // world units, 0.01..2
    float speed = 1.0f;           // world units per second, 0..20
};

// An outfit-change effect (a hat item) or a finishing move (an emoji item). For finishing
// moves `attack` is the runner's animator trigger and `particles` its hit effect.
struct EffectLook {
    std::string label;
    ParticleLook particles;
    std::string attack;           // finishing moves only: kFinishingAttacks[id].trigger
};

struct PetLook {
    std::string label;
    std::string kind;             // one of kPetKinds
    Color color{1.0f};
};

struct DecorLook {
    std::string kind;             // one of kDecorKinds
    Color color{1.0f};
    int count = 0;                // 1..64
};

// The scenery of an environment set-up (its sky and fog are the set-up's own fields).
struct EnvironmentLook {
    std::vector<DecorLook> decor;
};

// The finishing attacks of the player's runner, by finishing-move id.
struct FinishingAttack {
    std::string_view trigger;     // animator trigger
    float reach;                  // distance to strike from; < 0: strikes from where it stands
    std::string_view prop;        // "" none, "boxing_gloves", "hammer", "gun"
    bool turns;                   // turns to -90 degrees to strike
};
inline constexpr FinishingAttack kFinishingAttacks[] = {
    {"HopeAttack", 0.9f, "", false},          {"KickAttack", 1.2f, "", true},
    {"MagicAttack", 1.5f, "", true},          {"PunchBoxingAttack", 1.2f, "boxing_gloves", true},
    {"HammerAttack", -1.0f, "hammer", true},  {"ShootAttack", -1.0f, "gun", true},
};
inline constexpr int kFinishingAttackCount = 6;

// ---- the closed sets
extern const std::string_view kGarmentPatterns[6];
extern const std::string_view kBodyBuilds[5];
extern const std::string_view kParticleShapes[10];
extern const std::string_view kPetKinds[5];
extern const std::string_view kDecorKinds[14];
// The garment shapes an outfit slot can take; empty for a slot outside 0..7.
std::span<const std::string_view> GarmentShapes(int slot);
// "top", "shoes", "skirt", "hair", "bottom", "glasses", "necklace", "gloves".
std::string_view SlotName(int slot);

// ---- picture names
std::string GarmentSpriteName(int level, int slot, int option);  // "garment/<level>/<slot>/<option>"
std::string ItemSpriteName(std::string_view kind, int id);        // "skin/3", "hat/0", "emoji/5", "pet/1"
std::string SkySpriteName(int id);                                // "sky/<id>"

}  // namespace content
