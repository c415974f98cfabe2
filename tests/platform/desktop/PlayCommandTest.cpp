// `dressup play` without a display says so in one line and fails, unless asked to run
// headless, which plays the scene and prints its course.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/Commands.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePrefs.h"

namespace {

// Sets (or unsets) an environment variable for the test's lifetime.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

dressup::GlobalOptions Options() {
    dressup::GlobalOptions o;
    o.dataDir = (std::filesystem::temp_directory_path() / ("dressup-play-test-" + std::to_string(::getpid()))).string();
    return o;
}

#ifdef DRESSUP_HAS_DESKTOP
TEST(PlayCommand, WithoutADisplayItSaysSoAndFails) {
    ScopedEnv display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr);
    testing::internal::CaptureStderr();
    const int rc = dressup::RunPlay(Options(), {});
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(rc, 1);
    EXPECT_NE(err.find("no display"), std::string::npos) << err;
    EXPECT_NE(err.find("--headless"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}
#endif

TEST(PlayCommand, HeadlessItPlaysAMatchAndPrintsItsCourse) {
    ScopedEnv display("DISPLAY", nullptr), seconds("DRESSUP_PLAY_SECONDS", nullptr);
    dressup::GlobalOptions o = Options();
    o.headless = true;
    testing::internal::CaptureStdout();
    const int rc = dressup::RunPlay(o, {});
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(rc, 0) << out;
    for (const char* line : {"headless: scene GamePlay", "the match starts", "station 1:", "scored: player",
                             "finish line", " view; ", "headless: the match took"})
        EXPECT_NE(out.find(line), std::string::npos) << line << " in\n" << out;
    // The demonstration plays on a throw-away copy of the progress: the end of the match (which
    // stores the count of losses in a row) left the player's file alone.
    engine::InstallPrefsFile(o.dataDir);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("KeyNumberLose"));
    engine::PlayerPrefs::Reset();
    std::filesystem::remove_all(o.dataDir);
}

}  // namespace
