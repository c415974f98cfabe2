// The sprite library keeps pictures by name for every frontend (headless too), tells a
// re-registration by its revision, and warns once about a name that is not there.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/SpriteLibrary.h"

namespace {

TEST(SpriteLibrary, RegistersReplacesAndWarnsOnceAboutMissingNames) {
    engine::Engine e;
    auto& lib = e.system<engine::SpriteLibrary>();
    const std::uint64_t r0 = lib.revision();
    lib.Register("a", 2, 1, std::vector<std::uint8_t>(8, 200), {.border = {1, 0, 1, 0}});
    ASSERT_NE(lib.Find("a"), nullptr);
    EXPECT_EQ(lib.Find("a")->width, 2);
    EXPECT_EQ(lib.Find("a")->options.border.x, 1.0f);
    EXPECT_GT(lib.revision(), r0);

    // Replacing keeps one entry and bumps its version, so the atlas uploads it again.
    const std::uint64_t v1 = lib.Find("a")->version;
    lib.RegisterSolid("a", {1.0f, 0.0f, 0.0f, 0.5f}, 4);
    EXPECT_EQ(lib.size(), 1u);
    EXPECT_GT(lib.Find("a")->version, v1);
    EXPECT_EQ(lib.Find("a")->rgba[0], 255);
    EXPECT_EQ(lib.Find("a")->rgba[3], 128);

    engine::LogCapture log;
    lib.ReportMissing("nope");
    lib.ReportMissing("nope");
    lib.ReportMissing("a");  // registered: no warning
    lib.ReportMissing("");   // no sprite at all: no warning
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "\"nope\" is not registered"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    // Registered later, then removed from view again: a new warning only after a new miss.
    lib.RegisterSolid("nope", {1, 1, 1, 1});
    lib.ReportMissing("nope");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST(SpriteLibraryDeathTest, APixelBufferOfTheWrongSizeIsAFault) {
    engine::Engine e;
    auto& lib = e.system<engine::SpriteLibrary>();
    EXPECT_DEATH(lib.Register("bad", 4, 4, std::vector<std::uint8_t>(10)), "width \\* height \\* 4");
}

}  // namespace
