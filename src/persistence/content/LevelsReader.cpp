// levels.json: {"levelsData": [level, ...]}, one level per entry in level order.
#include <array>
#include <string_view>

#include "persistence/content/ContentReaders.h"

namespace content {

namespace {

// The picture and point list fields of each outfit slot, in slot order.
constexpr std::array<std::string_view, kOutfitSlotCount> kPictureFields = {
    "tshirtItemsAvatar",   "shoesItemsAvatar",  "skirtItemsAvatar",     "hairItemsAvatar",
    "pontalonItemsAvatar", "GlassesItemsAvatar", "necklasesItemsAvatar", "glovesItemsAvatar"};
// Parallel to kPictureFields: ReadLevel reads entry s of both arrays as the two lists of slot s,
// so a name moved in one array must move in the other. The spelling has to match the file's keys
// exactly, such as the capital G in "GlassesItemsAvatar" beside the small g in "glassesPoint".
constexpr std::array<std::string_view, kOutfitSlotCount> kPointFields = {
    "tshirtPoint",   "shoesPoint",   "skirtPoint",     "hairPoint",
    "pontalonPoint", "glassesPoint", "necklasesPoint", "glovesPoint"};

constexpr std::size_t kMaxOptions = 6;
constexpr std::size_t kMaxStations = 12;
constexpr std::size_t kMinOptionsPerStation = 3;  // the choice selector shows three

// Works in two passes: the option lists of all slots first, then the stations, because a station
// is checked against the number of pictures its slot received. A fault thrown midway frees the
// partly filled card through the unique_ptr.
std::unique_ptr<Cards> ReadLevel(const Node& node, int level) {
    node.ExpectObject({"concepttemName", "color", "items"},
                      {"levelIndex", kPictureFields[0], kPointFields[0], kPictureFields[1], kPointFields[1],
                       kPictureFields[2], kPointFields[2], kPictureFields[3], kPointFields[3], kPictureFields[4],
                       kPointFields[4], kPictureFields[5], kPointFields[5], kPictureFields[6], kPointFields[6],
                       kPictureFields[7], kPointFields[7]});
    auto card = std::make_unique<Cards>();
    card->concepttemName = node.Field("concepttemName").String(1, 40);
    card->color = node.Field("color").ByteColor();
    card->levelIndex = level;
    // The file may override the stored levelIndex, but the sprite names below still use `level`,
    // the position in the array.
    if (auto index = node.OptionalField("levelIndex")) card->levelIndex = index->Int(0, 100000);

    for (int slot = 0; slot < kOutfitSlotCount; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        auto& pictures = *card->pictures(slot);
        auto& points = *card->points(slot);
        auto& looks = card->itemLooks[s];
        std::size_t pictureCount = 0, pointCount = 0;
        if (auto list = node.OptionalField(kPictureFields[s])) {
            pictureCount = list->ExpectArray(0, kMaxOptions);
            for (std::size_t i = 0; i < pictureCount; ++i) {
                // The look and the picture are pushed together, so index i means the same option
                // in both lists, and the count check below extends that to the points.
                looks.push_back(ReadGarmentLook(list->At(i), slot));
                pictures.push_back(Sprite{GarmentSpriteName(level, slot, static_cast<int>(i))});
            }
        }
        if (auto list = node.OptionalField(kPointFields[s])) {
            pointCount = list->ExpectArray(0, kMaxOptions);
            for (std::size_t i = 0; i < pointCount; ++i)
                points.push_back(static_cast<POINTITEM>(list->At(i).Name(kPointItemNames, "POINTITEM")));
            // This also catches points without pictures: 3 points and no picture list compares 3
            // with 0 and fails, while two empty lists pass.
            if (pointCount != pictureCount) {
                list->Fail(std::to_string(pointCount) + " points for " + std::to_string(pictureCount) + " pictures in " +
                           std::string(kPictureFields[s]) + ": every option needs both");
            }
        } else if (pictureCount != 0) {
            node.Fail("missing field \"" + std::string(kPointFields[s]) + "\": every option of " +
                      std::string(kPictureFields[s]) + " needs its points");
        }
    }

    const Node items = node.Field("items");
    const std::size_t stations = items.ExpectArray(0, kMaxStations);
    for (std::size_t i = 0; i < stations; ++i) {
        const Node station = items.At(i);
        // The range check comes before the value is used to pick a picture list, so the slot is
        // within 0..7 there.
        const int slot = station.Int(0, kOutfitSlotCount - 1);
        const std::size_t options = card->pictures(slot)->size();
        // A slot with 2 options fails only if a station names it; unused slots may hold fewer than
        // three, and one slot may serve several stations.
        if (options < kMinOptionsPerStation) {
            station.Fail("slot " + std::to_string(slot) + " (" + std::string(SlotName(slot)) + ") has " +
                         std::to_string(options) + " options, a station needs at least " +
                         std::to_string(kMinOptionsPerStation));
        }
        card->items.push_back(slot);
    }
    return card;
}

}  // namespace

// Replaces the levels already held. The zero-based array position becomes the level number used in
// the garment sprite names.
void ReadLevels(const Node& root, GameContent& into) {
    root.ExpectObject({"levelsData"});
    const Node list = root.Field("levelsData");
    const std::size_t n = list.ExpectArray(1, 1000);
    into.levelsData.clear();
    for (std::size_t i = 0; i < n; ++i) into.levelsData.push_back(ReadLevel(list.At(i), static_cast<int>(i)));
}

}  // namespace content
