// A sprite library with a painter draws a missing picture the first time it is asked for,
// tries a name it cannot draw once, and shares pixel buffers instead of copying them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/GameObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ShownSprites.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace {

// Draws "dot/<n>" as an n x n picture; counts what it is asked for.
struct CountingPainter {
    std::map<std::string, int> asked;
    engine::SpritePainter Make() {
        return [this](std::string_view name) -> std::optional<engine::PaintedSprite> {
            ++asked[std::string(name)];
            if (!name.starts_with("dot/")) return std::nullopt;
            const int n = std::stoi(std::string(name.substr(4)));
            return engine::PaintedSprite{n, n, std::vector<std::uint8_t>(static_cast<std::size_t>(n * n * 4), 7),
                                         {.border = {1, 1, 1, 1}}};
        };
    }
};

TEST(SpriteLibrary, APainterDrawsWhatIsAskedForOnceAndTriesUnknownNamesOnce) {
    engine::Engine e;
    auto& lib = e.system<engine::SpriteLibrary>();
    CountingPainter painter;
    lib.SetPainter(painter.Make());
    EXPECT_EQ(lib.size(), 0u) << "installing draws nothing";

    const std::uint64_t r0 = lib.revision();
    EXPECT_FALSE(lib.Registered("dot/3"));
    const engine::SpriteImage* dot = lib.Find("dot/3");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->width, 3);
    EXPECT_EQ(dot->options.border.x, 1.0f);
    EXPECT_GT(lib.revision(), r0) << "the atlas sees the new picture";
    EXPECT_TRUE(lib.Registered("dot/3"));
    EXPECT_TRUE(lib.Has("dot/3"));
    EXPECT_EQ(lib.Find("dot/3"), dot);
    EXPECT_EQ(painter.asked["dot/3"], 1);
    ASSERT_EQ(lib.all().size(), 1u);

    // A name the painter does not know: asked once however often it is looked up, and
    // reported once as missing.
    engine::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(lib.Has("typo"));
        lib.ReportMissing("typo");
    }
    EXPECT_EQ(painter.asked["typo"], 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "\"typo\" is not registered"), 1);
    EXPECT_FALSE(lib.Has("")) << "no name, nothing asked";
    EXPECT_EQ(painter.asked.count(""), 0u);

    // A new painter gets another try at the names the old one could not draw.
    CountingPainter second;
    lib.SetPainter(second.Make());
    EXPECT_FALSE(lib.Has("typo"));
    EXPECT_EQ(second.asked["typo"], 1);
    // Registering the name by hand makes it present without the painter.
    lib.RegisterSolid("typo", {1, 1, 1, 1});
    EXPECT_TRUE(lib.Has("typo"));
    EXPECT_EQ(second.asked["typo"], 1);
}

TEST(SpriteLibrary, APainterThatLooksUpPicturesDoesNotRecurse) {
    engine::Engine e;
    auto& lib = e.system<engine::SpriteLibrary>();
    int calls = 0;
    lib.SetPainter([&](std::string_view name) -> std::optional<engine::PaintedSprite> {
        ++calls;
        if (lib.Has(name)) return std::nullopt;  // asks for itself: null meanwhile, not a loop
        return engine::PaintedSprite{1, 1, std::vector<std::uint8_t>(4, 255), {}};
    });
    EXPECT_TRUE(lib.Has("self"));
    EXPECT_EQ(calls, 1);
}

TEST(SpriteLibrary, PicturesShareOnePixelBufferAcrossLibraries) {
    engine::SpritePixels pixels(std::vector<std::uint8_t>(16, 9));
    engine::SpritePixels kept;
    {
        engine::Engine a;
        auto& lib = a.system<engine::SpriteLibrary>();
        lib.Register("p", 2, 2, pixels);
        EXPECT_TRUE(lib.Find("p")->rgba.SharesWith(pixels));
        kept = lib.Find("p")->rgba;
    }
    engine::Engine b;
    auto& lib = b.system<engine::SpriteLibrary>();
    lib.Register("p", 2, 2, kept);
    EXPECT_TRUE(lib.Find("p")->rgba.SharesWith(pixels)) << "the buffer outlives the first engine, uncopied";
    EXPECT_EQ(lib.Find("p")->rgba[3], 9);
    EXPECT_FALSE(engine::SpritePixels(std::vector<std::uint8_t>(16, 9)).SharesWith(pixels)) << "equal bytes, other buffer";
}

TEST(SpriteLibrary, UploadedPixelsAreLetGoAndRepaintedWhenNeededAgain) {
    engine::Engine e;
    auto& lib = e.system<engine::SpriteLibrary>();
    CountingPainter painter;
    lib.SetPainter(painter.Make());
    std::vector<std::pair<std::string, std::size_t>> heard;  // name, bytes let go
    lib.SetReleaseListener([&](std::string_view name, const engine::SpritePixels& px) { heard.emplace_back(name, px.size()); });
    lib.Register("by-hand", 1, 1, std::vector<std::uint8_t>(4, 1));
    lib.Register("dot/2", 2, 2, std::vector<std::uint8_t>(16, 1), {}, true);
    const engine::SpriteImage* dot = lib.Find("dot/3");
    ASSERT_NE(dot, nullptr);
    const engine::SpritePixels::Weak weak(dot->rgba);
    const std::uint64_t version = dot->version, revision = lib.revision();

    lib.ReleasePixels("dot/3");
    lib.ReleasePixels("dot/3");   // once only
    lib.ReleasePixels("by-hand");  // not one the painter draws: kept
    lib.ReleasePixels("missing");
    EXPECT_TRUE(dot->released);
    EXPECT_TRUE(dot->rgba.empty());
    EXPECT_TRUE(weak.expired()) << "nobody holds the buffer any more";
    EXPECT_EQ(lib.Find("dot/3"), dot) << "still registered: its size and options stay known";
    EXPECT_FALSE(lib.Find("by-hand")->released);
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, std::size_t>>{{"dot/3", 36}}));

    // Drawn again as the same picture: no new version, so nothing uploads it twice.
    ASSERT_EQ(lib.Repaint("dot/3"), dot);
    EXPECT_FALSE(dot->released);
    EXPECT_EQ(dot->rgba.size(), 9u * 4u);
    EXPECT_EQ(dot->version, version);
    EXPECT_EQ(lib.revision(), revision);
    EXPECT_EQ(painter.asked["dot/3"], 2);
    EXPECT_EQ(lib.Repaint("by-hand"), lib.Find("by-hand")) << "pixels kept: nothing to draw";
    EXPECT_EQ(lib.Repaint("missing"), nullptr);

    // Registered as redrawable, but the painter now draws another size: logged, not trusted.
    lib.ReleasePixels("dot/2");
    lib.SetPainter([](std::string_view) -> std::optional<engine::PaintedSprite> {
        return engine::PaintedSprite{3, 3, std::vector<std::uint8_t>(36, 0), {}};
    });
    engine::LogCapture log;
    EXPECT_EQ(lib.Repaint("dot/2"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "\"dot/2\" cannot be drawn again"), 1);

    // Without a painter nothing can be drawn again, so nothing is let go.
    lib.SetPainter({});
    lib.Register("dot/4", 4, 4, std::vector<std::uint8_t>(64, 1), {}, true);
    lib.ReleasePixels("dot/4");
    EXPECT_FALSE(lib.Find("dot/4")->released);
}

// Painting ahead what a scene shows: the pictures of active sprites, textured meshes and
// UI images, and nothing that waits inactive (a panel that opens later paints when shown).
TEST(SpriteLibrary, ShownSpritesArePaintedAheadForActiveObjectsOnly) {
    engine::Engine e;
    auto& lib = e.system<engine::SpriteLibrary>();
    CountingPainter painter;
    lib.SetPainter(painter.Make());
    e.CreateGameObject("sprite").AddComponent<engine::SpriteRenderer>("dot/2");
    auto& mesh = e.CreateGameObject("board").AddComponent<engine::MeshRenderer>(std::make_shared<const engine::Mesh>());
    mesh.textureSprite = "dot/3";
    e.CreateGameObject("icon").AddComponent<engine::Image>(engine::Sprite("dot/4"));
    e.CreateGameObject("plain").AddComponent<engine::SpriteRenderer>("");
    engine::GameObject& hidden = e.CreateGameObject("hidden");
    hidden.AddComponent<engine::Image>(engine::Sprite("dot/5"));
    hidden.SetActive(false);
    e.CreateGameObject("off").AddComponent<engine::SpriteRenderer>("dot/6").setEnabled(false);

    EXPECT_EQ(engine::PaintShownSprites(e), 3);
    EXPECT_EQ(painter.asked, (std::map<std::string, int>{{"dot/2", 1}, {"dot/3", 1}, {"dot/4", 1}}));
    EXPECT_TRUE(lib.Registered("dot/4"));
    EXPECT_FALSE(lib.Registered("dot/5"));
}

}  // namespace
