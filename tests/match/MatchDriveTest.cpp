// A whole match played through the automation driver, as a script would: press the named
// controls, step, and read `state`.
#include <gtest/gtest.h>

#include <algorithm>

#include "MatchSceneFixture.h"
#include "app/Driver.h"
#include "scenes/SceneList.h"

namespace {

// Gives a test an engine with emptied preferences and a driver bound to it. Content comes before
// the engine and the driver after it, so each exists before what uses it.
struct MatchDrive : ::testing::Test {
    content::ScopedContent content{matchtest::ShippedContent()};
    engine::Engine engine;
    engine::MemoryPrefs& prefs = engine::PlayerPrefs::Reset();
    dressup::Driver driver{engine};

    MatchDrive() {
        // This flag is static and outlives an engine, so a value left by an earlier test must be
        // cleared.
        Character::canWalk = false;
        // Registered before the first command, because a load names its scene by text.
        dressup::RegisterScenes(engine.sceneManager().registry());
    }
    dressup::DriverJson Ok(const std::string& line) {
        dressup::DriverJson a = driver.Execute(line);
        // An answer without an ok field counts as a failure, and the message shows the command
        // with the full answer.
        EXPECT_TRUE(a.value("ok", false)) << line << " -> " << a.dump();
        return a;
    }
};

}  // namespace

TEST_F(MatchDrive, MatchScriptPlaysAWholeMatchThroughTheDriver) {
    Ok("load GamePlay");
    dressup::DriverJson s = Ok("state");
    EXPECT_EQ(s["phase"], "wait");
    EXPECT_EQ(s["station"], nullptr);
    EXPECT_NE(std::find(s["shown"].begin(), s["shown"].end(), "tapToPlay"), s["shown"].end());
    Ok("press tapToPlay");

    int stations = 0, lastIndex = -1;
    // At 0.25 s a step, 400 rounds allow 100 simulated seconds; a match that finishes leaves the
    // loop earlier.
    for (int i = 0; i < 400; ++i) {
        s = Ok("step 0.25");
        s = Ok("state");
        const auto& shown = s["shown"];
        if (std::find(shown.begin(), shown.end(), "completedLevelUi") != shown.end()) break;
        // The null test comes first because there is no index to read between stations. Comparing
        // with lastIndex handles a station once, though it stays current for several steps.
        if (s["station"].is_null() || s["station"]["index"] == lastIndex) continue;
        const auto& st = s["station"];
        lastIndex = st["index"];
        ++stations;
        EXPECT_TRUE(st["open"].get<bool>());
        EXPECT_EQ(st["points"].size(), 3u);
        EXPECT_EQ(s["player"]["speed"], 1.0);
        const auto& p = st["points"];
        // Picks the position of the highest score, the first one on a tie: points of 10, 30 and 20
        // give 1. That number then names both the option and its apply button.
        const int best = static_cast<int>(std::max_element(p.begin(), p.end()) - p.begin());
        Ok("press option" + std::to_string(best));
        EXPECT_EQ(Ok("state")["player"]["pending"], best) << "a tap dresses at once and waits for the apply";
        Ok("press btnApplys" + std::to_string(best));
        // The runner slows to 1 at an open station and returns to 3 once the choice is applied.
        EXPECT_EQ(Ok("state")["player"]["speed"], 3.0);
    }
    EXPECT_EQ(stations, 3) << "the first level has three stations";
    EXPECT_EQ(s["finish"]["winner"], "player");
    EXPECT_EQ(s["finish"]["passed"], 2);
    EXPECT_EQ(s["player"]["numberScore"].size(), 3u);
    EXPECT_EQ(s["numberLose"], 0);
    // The keys scripts rely on, in order.
    std::vector<std::string> keys;
    for (auto it = s.begin(); it != s.end(); ++it) keys.push_back(it.key());
    const std::vector<std::string> expected{"phase", "canWalk", "player", "opponent", "station", "shown", "finish", "numberLose"};
    for (const auto& k : expected) EXPECT_NE(std::find(keys.begin(), keys.end(), k), keys.end()) << k;
    EXPECT_EQ(keys.front(), "ok");
}
