// A sprite library with a painter draws a missing picture the first time it is asked for,
// tries a name it cannot draw once, and shares pixel buffers instead of copying them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/SpriteLibrary.h"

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

}  // namespace
