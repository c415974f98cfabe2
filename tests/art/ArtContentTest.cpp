/*
 * Runs the art builders and painters over the content found on disk, so a look that cannot be
 * built or painted fails here. Each test loads its own copy through Shipped(); the ones about
 * pictures then move it into a ScopedContent, because the painter installed in a library is handed
 * no content of its own. From there a picture goes from its name, through the painter, into a
 * SpriteLibrary entry whose pixel buffer may be shared with a cache that outlives the engine.
 * SharesWith tells a shared buffer from one that was merely drawn alike.
 */
#include <gtest/gtest.h>

#include "art/ArtTestUtil.h"
#include "art/Decor.h"
#include "art/Garments.h"
#include "art/MeshOps.h"
#include "art/PictureCache.h"
#include "art/PicturePainter.h"
#include "art/PictureRegistry.h"
#include "persistence/content/ContentLoader.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/SpriteLibrary.h"

using namespace art;

namespace {

// A failed load is only recorded here, as gtest's ASSERT macros cannot be used in a function that
// returns a value. The callers therefore assert ok() themselves before they touch the content.
content::LoadResult Shipped() {
    content::LoadResult r = content::LoadContent(content::FindContentDir());
    EXPECT_TRUE(r.ok()) << r.error;
    return r;
}

}  // namespace

TEST(ArtContent, EveryShippedLookBuildsWithoutComplaint) {
    engine::Engine engine;
    // Capturing starts before the load and the builds. A garment with an unknown shape is still
    // drawn, with an error in the log, so non-empty parts alone would not reveal a bad look; the
    // zero error count at the end does.
    engine::LogCapture log;
    content::LoadResult loaded = Shipped();
    ASSERT_TRUE(loaded.ok());
    const content::GameContent& c = *loaded.content;
    int garments = 0;
    for (const auto& level : c.levelsData)
        for (int slot = 0; slot < content::kOutfitSlotCount; ++slot)
            for (const content::GarmentLook& look : level->itemLooks[static_cast<std::size_t>(slot)]) {
                SCOPED_TRACE(level->concepttemName + ": " + look.label);
                // BuildGarment goes by the look's own slot, not by the list the look sits in, so
                // the two must agree.
                EXPECT_EQ(look.slot, slot);
                const PartList parts = BuildGarment(look, MetricsForBuild("average"));
                EXPECT_FALSE(parts.empty());
                for (const BoundMesh& p : parts) EXPECT_TRUE(MeshIsValid(*p.mesh));
                ++garments;
            }
    // Guards against a hollow pass: with no levels or looks the loops above would run zero times
    // and check nothing.
    EXPECT_GT(garments, 0);
    for (const auto& skin : c.dataShopSkinScriptable.skinItems) {
        const BodyMetrics m = MetricsForBuild(skin->look.build);
        EXPECT_FALSE(BuildBody(skin->look, m).empty());
        EXPECT_FALSE(BuildBaseGarments(skin->look, m).hair.empty()) << skin->look.label;
    }
    for (const auto& env : c.enviroment.enviromentElements)
        for (const content::DecorLook& d : env.look.decor) {
            const SceneryModel model = DecorModel(d.kind, d.color, 0);
            // Scenery may be all body or all glow; only a model with neither counts as missing.
            EXPECT_FALSE(model.body.indices.empty() && model.glow.indices.empty()) << env.nameEnvi << ": " << d.kind;
        }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << "the content only uses shapes the art knows";
}

TEST(ArtContent, PicturesOfTheCatalogueAndALevelAreRegisteredByTheirNames) {
    engine::Engine engine;
    content::LoadResult loaded = Shipped();
    ASSERT_TRUE(loaded.ok());
    // The content is moved out of the load result, so from here on it is reached through
    // installed.
    content::ScopedContent installed(std::move(loaded.content));
    auto& lib = engine.system<engine::SpriteLibrary>();
    RegisterCatalogPictures(lib, *installed);
    const auto& shop = installed->dataShopSkinScriptable;
    // Skin and emoji pictures are named by position in their list, sky pictures by the
    // environment's id.
    for (std::size_t i = 0; i < shop.skinItems.size(); ++i) EXPECT_TRUE(lib.Has(content::ItemSpriteName("skin", static_cast<int>(i))));
    for (std::size_t i = 0; i < shop.emojiItems.size(); ++i) EXPECT_TRUE(lib.Has(content::ItemSpriteName("emoji", static_cast<int>(i))));
    for (const auto& env : installed->enviroment.enviromentElements) EXPECT_TRUE(lib.Has(content::SkySpriteName(env.id)));

    // The painter spreads a level's garment pictures over frames, a few a frame, after the
    // scene's first frames.
    engine::GameObject& host = engine.CreateGameObject("painter");
    auto& painter = host.AddComponent<PicturePainter>();
    painter.QueueLevel(*installed, 0);
    const std::vector<std::string> names = LevelPictureNames(*installed, 0);
    ASSERT_FALSE(names.empty());
    // Queueing draws nothing by itself: every name is still pending.
    EXPECT_EQ(painter.pending(), names.size());
    // Exactly waitFrames steps must leave the queue untouched; the one step after them draws the
    // first batch.
    for (int i = 0; i < painter.waitFrames; ++i) engine.StepFixed();
    EXPECT_EQ(painter.pending(), names.size()) << "nothing drawn in the first frames";
    engine.StepFixed();
    const std::size_t left = painter.pending();
    EXPECT_LT(left, names.size());
    // Written as a sum so that the unsigned sizes cannot wrap. With 9 names and 2 a frame, 7 or 8
    // may be left: 9 fails the check above, and 6 fails here as 6 + 2 is below 9.
    EXPECT_GE(left + static_cast<std::size_t>(painter.picturesPerFrame), names.size()) << "no more than picturesPerFrame in one frame";
    // Draws the rest of the queue at once, without stepping further frames.
    painter.Flush();
    EXPECT_EQ(painter.pending(), 0u);
    for (const std::string& name : names) {
        ASSERT_TRUE(lib.Has(name)) << name;
        const engine::SpriteImage* img = lib.Find(name);
        art::Image view{img->width, img->height, img->rgba};
        EXPECT_GT(arttest::Coverage(view), 0.05f) << name;
    }
    // A level index out of range, below or above, gives an empty list.
    EXPECT_TRUE(LevelPictureNames(*installed, -1).empty());
    EXPECT_TRUE(LevelPictureNames(*installed, 100000).empty());
}

TEST(ArtContent, TheInstalledPainterDrawsEveryNameOnceForTheProcess) {
    content::LoadResult loaded = Shipped();
    ASSERT_TRUE(loaded.ok());
    content::ScopedContent installed(std::move(loaded.content));
    const std::string garment = LevelPictureNames(*installed, 0).at(0);
    // Declared outside the inner scope, so these handles keep the first engine's buffers alive for
    // comparison after that engine is gone.
    engine::SpritePixels first;
    engine::SpritePixels badge;
    {
        engine::Engine engine;
        auto& lib = engine.system<engine::SpriteLibrary>();
        InstallPicturePainter(lib);
        // Nothing was registered by hand in this engine, so these names can only be answered
        // through the installed painter.
        for (const std::string& name : CommonPictureNames()) EXPECT_TRUE(lib.Has(name)) << name;
        EXPECT_TRUE(lib.Has(garment));
        EXPECT_TRUE(lib.Has(content::ItemSpriteName("skin", 0)));
        EXPECT_TRUE(lib.Has(content::SkySpriteName(installed->enviroment.enviromentElements.at(0).id)));
        EXPECT_GT(lib.Find("ui/card")->options.border.x, 0.0f) << "drawn with its nine-slice border";
        for (const char* bad : {"slot/8", "sign/x", "garment/9999/0/0", "ui/spaceship"}) EXPECT_FALSE(lib.Has(bad)) << bad;
        first = lib.Find(garment)->rgba;
        badge = lib.Find("sign/7")->rgba;
    }
    // A later engine gets the very same buffers, drawn by nobody again.
    engine::Engine engine;
    auto& lib = engine.system<engine::SpriteLibrary>();
    InstallPicturePainter(lib);
    EXPECT_TRUE(lib.Find(garment)->rgba.SharesWith(first));
    EXPECT_TRUE(lib.Find("sign/7")->rgba.SharesWith(badge));
    // Whichever of these two calls put the badge in the library, a later DrawPicture must hand out
    // the same buffer. A badge needs no content, so passing nullptr there makes no difference.
    EnsurePicture(lib, "sign/8", &*installed);
    RegisterCommonPictures(lib);
    EXPECT_TRUE(lib.Find("sign/8")->rgba.SharesWith(DrawPicture("sign/8", nullptr)->rgba));

    // The same name on a garment of another colour is another picture, not the kept one.
    content::GarmentLook& look = installed->levelsData[0]->itemLooks[0].at(0);
    ASSERT_EQ(garment, LevelPictureNames(*installed, 0).at(0));
    // The new colour lies on the other side of 0.5 in red, whatever the content holds: a strong
    // red becomes dark blue, a weak one yellow. The picture must then change visibly.
    look.colors.at(0) = look.colors.at(0).r > 0.5f ? Rgb(0x1030a0) : Rgb(0xf0d020);
    const std::optional<engine::PaintedSprite> recoloured = DrawPicture(garment, &*installed);
    ASSERT_TRUE(recoloured.has_value());
    EXPECT_FALSE(recoloured->rgba.SharesWith(first));
    art::Image a{recoloured->width, recoloured->height, recoloured->rgba};
    // Both views take the recoloured picture's size, so the kept buffer must have been drawn at
    // that size too.
    art::Image b{recoloured->width, recoloured->height, first};
    EXPECT_GT(arttest::PixelDifference(a, b), 0.05f);
}

// The window build lets go of what it uploaded: the cache then holds those pictures weakly,
// shares them while a library still does, and draws them again once nobody does.
TEST(ArtContent, PicturesLetGoOfByAFrontendAreHeldWeaklyByTheCache) {
    content::LoadResult loaded = Shipped();
    ASSERT_TRUE(loaded.ok());
    content::ScopedContent installed(std::move(loaded.content));
    const std::string garment = LevelPictureNames(*installed, 0).at(1);
    engine::Engine engine;
    auto& lib = engine.system<engine::SpriteLibrary>();
    InstallPicturePainter(lib);
    ASSERT_TRUE(lib.Has(garment));
    ASSERT_TRUE(lib.Has("sign/12"));
    // Only weak handles are taken for the garment: a strong one would keep its buffer alive and
    // the expiry check below could not pass. The badge gets a strong handle as well, for contrast.
    const engine::SpritePixels::Weak garmentWeak(lib.Find(garment)->rgba), signWeak(lib.Find("sign/12")->rgba);
    const engine::SpritePixels sign = lib.Find("sign/12")->rgba;  // someone else still holds this one
    // Taken while the cache still holds both pictures, as the byte count must fall once they are
    // released.
    const std::size_t before = PictureCacheBytes();

    lib.ReleasePixels(garment);
    lib.ReleasePixels("sign/12");
    EXPECT_TRUE(garmentWeak.expired()) << "neither the library nor the cache keeps an uploaded picture";
    EXPECT_FALSE(signWeak.expired());
    EXPECT_LT(PictureCacheBytes(), before);
    EXPECT_TRUE(DrawPicture("sign/12", nullptr)->rgba.SharesWith(sign)) << "a living buffer is shared, not drawn again";

    // Repaint fills the library's entry with pixels again; the check below shows that the cache
    // shares this new buffer.
    const engine::SpriteImage* again = lib.Repaint(garment);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->rgba.empty());
    EXPECT_GT(arttest::Coverage(art::Image{again->width, again->height, again->rgba}), 0.05f);
    EXPECT_TRUE(DrawPicture(garment, &*installed)->rgba.SharesWith(again->rgba)) << "kept again once drawn";
}
