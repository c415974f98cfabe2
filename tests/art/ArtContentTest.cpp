#include <gtest/gtest.h>

#include "art/ArtTestUtil.h"
#include "art/Decor.h"
#include "art/Garments.h"
#include "art/MeshOps.h"
#include "art/PicturePainter.h"
#include "art/PictureRegistry.h"
#include "persistence/content/ContentLoader.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/SpriteLibrary.h"

using namespace art;

namespace {

content::LoadResult Shipped() {
    content::LoadResult r = content::LoadContent(content::FindContentDir());
    EXPECT_TRUE(r.ok()) << r.error;
    return r;
}

}  // namespace

TEST(ArtContent, EveryShippedLookBuildsWithoutComplaint) {
    engine::Engine engine;
    engine::LogCapture log;
    content::LoadResult loaded = Shipped();
    ASSERT_TRUE(loaded.ok());
    const content::GameContent& c = *loaded.content;
    int garments = 0;
    for (const auto& level : c.levelsData)
        for (int slot = 0; slot < content::kOutfitSlotCount; ++slot)
            for (const content::GarmentLook& look : level->itemLooks[static_cast<std::size_t>(slot)]) {
                SCOPED_TRACE(level->concepttemName + ": " + look.label);
                EXPECT_EQ(look.slot, slot);
                const PartList parts = BuildGarment(look, MetricsForBuild("average"));
                EXPECT_FALSE(parts.empty());
                for (const BoundMesh& p : parts) EXPECT_TRUE(MeshIsValid(*p.mesh));
                ++garments;
            }
    EXPECT_GT(garments, 0);
    for (const auto& skin : c.dataShopSkinScriptable.skinItems) {
        const BodyMetrics m = MetricsForBuild(skin->look.build);
        EXPECT_FALSE(BuildBody(skin->look, m).empty());
        EXPECT_FALSE(BuildBaseGarments(skin->look, m).hair.empty()) << skin->look.label;
    }
    for (const auto& env : c.enviroment.enviromentElements)
        for (const content::DecorLook& d : env.look.decor) {
            const SceneryModel model = DecorModel(d.kind, d.color, 0);
            EXPECT_FALSE(model.body.indices.empty() && model.glow.indices.empty()) << env.nameEnvi << ": " << d.kind;
        }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << "the content only uses shapes the art knows";
}

TEST(ArtContent, PicturesOfTheCatalogueAndALevelAreRegisteredByTheirNames) {
    engine::Engine engine;
    content::LoadResult loaded = Shipped();
    ASSERT_TRUE(loaded.ok());
    content::ScopedContent installed(std::move(loaded.content));
    auto& lib = engine.system<engine::SpriteLibrary>();
    RegisterCatalogPictures(lib, *installed);
    const auto& shop = installed->dataShopSkinScriptable;
    for (std::size_t i = 0; i < shop.skinItems.size(); ++i) EXPECT_TRUE(lib.Has(content::ItemSpriteName("skin", static_cast<int>(i))));
    for (std::size_t i = 0; i < shop.emojiItems.size(); ++i) EXPECT_TRUE(lib.Has(content::ItemSpriteName("emoji", static_cast<int>(i))));
    for (const auto& env : installed->enviroment.enviromentElements) EXPECT_TRUE(lib.Has(content::SkySpriteName(env.id)));

    // The painter spreads a level's garment pictures over frames, two a frame.
    engine::GameObject& host = engine.CreateGameObject("painter");
    auto& painter = host.AddComponent<PicturePainter>();
    painter.QueueLevel(*installed, 0);
    const std::vector<std::string> names = LevelPictureNames(*installed, 0);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(painter.pending(), names.size());
    engine.StepFixed();
    const std::size_t left = painter.pending();
    EXPECT_LT(left, names.size());
    EXPECT_GT(left + 3, names.size()) << "no more than two pictures in one frame";
    painter.Flush();
    EXPECT_EQ(painter.pending(), 0u);
    for (const std::string& name : names) {
        ASSERT_TRUE(lib.Has(name)) << name;
        const engine::SpriteImage* img = lib.Find(name);
        art::Image view{img->width, img->height, img->rgba};
        EXPECT_GT(arttest::Coverage(view), 0.05f) << name;
    }
    EXPECT_TRUE(LevelPictureNames(*installed, -1).empty());
    EXPECT_TRUE(LevelPictureNames(*installed, 100000).empty());
}
