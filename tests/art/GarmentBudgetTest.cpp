// Triangle budgets of the runners and what they wear. On a phone's GPU, and on the desktop's
// software rasteriser, every triangle of a runner costs main-thread time each frame; these
// limits keep a fully dressed runner within its share of a frame. The test prints the table
// it checks (per slot average and worst, per skin), so a change shows its effect at a glance.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "art/Garments.h"
#include "persistence/content/ContentLoader.h"
#include "platform/Engine.h"

using namespace art;

namespace {

std::size_t Triangles(const PartList& parts) {
    std::size_t n = 0;
    for (const BoundMesh& p : parts) n += p.mesh->indices.size() / 3;
    return n;
}

// The most one garment of a slot may have: small things get less, being a few pixels wide.
std::size_t SlotLimit(int slot) {
    switch (slot) {
        case 1:  // shoes, a pair
        case 5: return 400;  // glasses
        case 6:              // necklaces
        case 7: return 500;  // gloves, a pair
        default: return 1200;
    }
}

constexpr std::size_t kBodyAndHairLimit = 2500;  // body, head and the skin's own hair
// The above with the heaviest option of every slot of a level worn at once (a runner picks
// one of three, so this is the very worst dress-up); the aim is nearer 5,000.
constexpr std::size_t kDressedLimit = 5700;

struct SlotTally {
    std::size_t count = 0, total = 0, worst = 0;
    std::string worstLabel;
};

}  // namespace

TEST(ArtGarmentBudget, ShippedGarmentsAndRunnersStayWithinTheirTriangles) {
    engine::Engine engine;
    content::LoadResult loaded = content::LoadContent(content::FindContentDir());
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    const content::GameContent& c = *loaded.content;
    const BodyMetrics average = MetricsForBuild("average");  // the match dresses every runner so

    std::array<SlotTally, content::kOutfitSlotCount> slots;
    // Per level, the heaviest option of each slot: what a runner wears there at worst.
    std::vector<std::array<std::size_t, content::kOutfitSlotCount>> heaviest;
    for (const auto& level : c.levelsData) {
        auto& worstHere = heaviest.emplace_back();
        worstHere.fill(0);
        for (int slot = 0; slot < content::kOutfitSlotCount; ++slot)
            for (const content::GarmentLook& look : level->itemLooks[static_cast<std::size_t>(slot)]) {
                const std::size_t n = Triangles(BuildGarment(look, average));
                SlotTally& t = slots[static_cast<std::size_t>(slot)];
                ++t.count;
                t.total += n;
                if (n > t.worst) t.worst = n, t.worstLabel = look.label;
                worstHere[static_cast<std::size_t>(slot)] = std::max(worstHere[static_cast<std::size_t>(slot)], n);
                EXPECT_LE(n, SlotLimit(slot)) << content::SlotName(slot) << " \"" << look.label << "\" of "
                                              << level->concepttemName;
            }
    }
    for (int slot = 0; slot < content::kOutfitSlotCount; ++slot) {
        const SlotTally& t = slots[static_cast<std::size_t>(slot)];
        std::printf("  %-9s %3zu garments, average %5zu, worst %5zu (%s)\n", std::string(content::SlotName(slot)).c_str(),
                    t.count, t.count ? t.total / t.count : 0, t.worst, t.worstLabel.c_str());
    }

    ASSERT_FALSE(c.dataShopSkinScriptable.skinItems.empty());
    for (const auto& skin : c.dataShopSkinScriptable.skinItems) {
        const content::SkinLook& look = skin->look;
        const PartList body = BuildBody(look, average);
        const BaseGarments base = BuildBaseGarments(look, average);
        const std::size_t bodyAndHair = Triangles(body) + Triangles(base.hair);
        // A pick replaces the base garment of its slot (top, shoes, hair, bottom); a runner
        // that leaves a slot unpicked keeps the base one, so count whichever is heavier.
        std::size_t dressed = 0;
        for (const auto& worstHere : heaviest) {
            std::size_t n = Triangles(body);
            for (int slot = 0; slot < content::kOutfitSlotCount; ++slot) {
                std::size_t own = 0;
                if (slot == 0) own = Triangles(base.top);
                if (slot == 1) own = Triangles(base.shoes);
                if (slot == 3) own = Triangles(base.hair);
                if (slot == 4) own = Triangles(base.bottom);
                n += std::max(own, worstHere[static_cast<std::size_t>(slot)]);
            }
            dressed = std::max(dressed, n);
        }
        std::printf("  skin %-14s body %5zu, hair %5zu, base top %4zu bottom %4zu shoes %4zu; dressed at worst %5zu\n",
                    look.label.c_str(), Triangles(body), Triangles(base.hair), Triangles(base.top),
                    Triangles(base.bottom), Triangles(base.shoes), dressed);
        EXPECT_LE(bodyAndHair, kBodyAndHairLimit) << look.label;
        EXPECT_LE(Triangles(base.shoes), SlotLimit(1)) << look.label;
        EXPECT_LE(dressed, kDressedLimit) << look.label;
    }
}
