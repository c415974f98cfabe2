// The headless demonstration plays a whole match and tells its course.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../match/MatchSceneFixture.h"
#include "scenes/gameplay/MatchDemo.h"

using matchtest::MatchScene;

TEST_F(MatchScene, MatchDemoPlaysToTheResultAndTellsEveryStation) {
    // A temporary file catches the demo's text and is deleted when closed.
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(dressup::gameplay::RunMatchDemo(engine, 5, out), 0);
    // Reading must start from the beginning, and a stream needs repositioning between writing and
    // reading.
    std::rewind(out);
    std::string text;
    char buf[512];
    while (std::fgets(buf, sizeof buf, out)) text += buf;
    std::fclose(out);
    EXPECT_NE(text.find("the match starts"), std::string::npos) << text;
    for (const char* line : {"station 1:", "station 2:", "station 3:", "finish line", "now the player"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    // Either result passes: the test asks that the match ends, not who wins.
    EXPECT_TRUE(text.find("win view") != std::string::npos || text.find("lose view") != std::string::npos) << text;
}
