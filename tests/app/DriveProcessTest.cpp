// The real `dressup` binary (built next to the test binary): `drive` through a pipe, and the
// command line's help. Skipped when the binary is not there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#ifdef DRESSUP_HAS_DESKTOP
#include "platform/desktop/XvfbDisplay.h"
#endif

namespace {

namespace fs = std::filesystem;

fs::path ProgramPath() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self.parent_path() / "dressup";
}

struct Output {
    std::vector<std::string> lines;
    std::string stderrText;
    int status = -1;
};

// Runs the program with `input` on its standard input and a data folder of its own (never
// the user's); the shell line only quotes paths this test made itself.
Output RunProgram(const fs::path& program, const std::string& args, const std::string& input) {
    const fs::path dir = fs::temp_directory_path() / ("dressup-drive-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path in = dir / "in.txt";
    const fs::path err = dir / "err.txt";
    std::ofstream(in) << input;
    std::string command;  // appended piece by piece: g++ 12 warns falsely on a chain of operator+
    for (const std::string& part : {std::string("DRESSUP_LOG_ECHO=1 DRESSUP_DATA_DIR='"), (dir / "data").string(),
                                    std::string("' '"), program.string(), std::string("' "), args, std::string(" < '"),
                                    in.string(), std::string("' 2> '"), err.string(), std::string("'")})
        command += part;
    Output out;
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
        std::string line;
        char buf[4096];
        while (std::fgets(buf, sizeof buf, pipe)) {
            line += buf;
            if (!line.empty() && line.back() == '\n') {
                line.pop_back();
                out.lines.push_back(line);
                line.clear();
            }
        }
        if (!line.empty()) out.lines.push_back(line);
        out.status = ::pclose(pipe);
    }
    std::stringstream ss;
    ss << std::ifstream(err).rdbuf();
    out.stderrText = ss.str();
    fs::remove_all(dir);
    return out;
}

TEST(DriveCommand, AnswersOneJsonLinePerCommandThroughAPipe) {
    const fs::path program = ProgramPath();
    if (!fs::exists(program)) GTEST_SKIP() << "no dressup binary next to the tests at " << program;
    const fs::path data = fs::temp_directory_path() / ("dressup-drive-data-" + std::to_string(::getpid()));

    const std::string input =
        "load DriverTest\n"
        "\n"
        "# a note, not a command\n"
        "get btnOk\n"
        "nonsense words\n"
        "wait-active lateObject 2\n"
        "step 0.25\n"
        "state\n"
        "quit\n"
        "scene\n";  // after quit: never answered
    const Output out = RunProgram(program, "drive --seed 7 --data-dir '" + data.string() + "'", input);
    fs::remove_all(data);

    ASSERT_EQ(out.status, 0) << out.stderrText;
    ASSERT_EQ(out.lines.size(), 7u) << out.stderrText;
    std::vector<nlohmann::json> a;
    for (const auto& l : out.lines) a.push_back(nlohmann::json::parse(l));
    EXPECT_EQ(a[0]["scene"], "DriverTest");
    EXPECT_EQ(a[1]["name"], "btnOk");
    EXPECT_EQ(a[2]["ok"], false);
    EXPECT_EQ(a[3]["ok"], true);
    EXPECT_GE(a[4]["time"].get<double>(), 1.25);
    EXPECT_GT(a[5]["content"]["levels"].get<int>(), 0);  // the shipped content was loaded
    EXPECT_EQ(a[6], nlohmann::json::parse(R"({"ok":true})"));
    // Log lines went to standard error, not into the answers.
    EXPECT_NE(out.stderrText.find("lateObject shown"), std::string::npos);
}

TEST(DriveCommand, EndOfInputQuits) {
    const fs::path program = ProgramPath();
    if (!fs::exists(program)) GTEST_SKIP() << "no dressup binary next to the tests";
    const Output out = RunProgram(program, "drive", "scene");  // no newline, then EOF
    EXPECT_EQ(out.status, 0);
    ASSERT_EQ(out.lines.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(out.lines[0])["scene"], "");
}

TEST(DriveCommand, RefusesToStartOnFaultyContent) {
    const fs::path program = ProgramPath();
    if (!fs::exists(program)) GTEST_SKIP() << "no dressup binary next to the tests";
    const fs::path empty = fs::temp_directory_path() / ("dressup-no-content-" + std::to_string(::getpid()));
    fs::create_directories(empty);
    const Output out = RunProgram(program, "--content '" + empty.string() + "' drive", "scene\n");
    fs::remove_all(empty);
    EXPECT_NE(out.status, 0);
    EXPECT_TRUE(out.lines.empty());
    EXPECT_NE(out.stderrText.find("levels.json"), std::string::npos) << out.stderrText;
}

// Runs where the binary has the desktop frontend, on the display there is or on an Xvfb of
// its own; without either the binary says why and the test is skipped.
TEST(DriveCommand, WindowModeDrawsAndWritesScreenshots) {
    const fs::path program = ProgramPath();
    if (!fs::exists(program)) GTEST_SKIP() << "no dressup binary next to the tests";
#ifdef DRESSUP_HAS_DESKTOP
    desktoptest::XvfbDisplay display;
    if (!display.available()) GTEST_SKIP() << display.why();
#endif
    const fs::path shot = fs::temp_directory_path() / ("dressup-drive-shot-" + std::to_string(::getpid()) + ".png");
    const Output out = RunProgram(program, "drive --window",
                                  "load DriverTest\nscreenshot " + shot.string() + "\nscreenshot a.bmp\nquit\n");
    if (out.stderrText.find("needs the desktop build") != std::string::npos ||
        out.stderrText.find("no display") != std::string::npos)
        GTEST_SKIP() << out.stderrText;
    ASSERT_EQ(out.status, 0) << out.stderrText;
    ASSERT_EQ(out.lines.size(), 4u) << out.stderrText;
    EXPECT_EQ(nlohmann::json::parse(out.lines[1])["ok"], true) << out.lines[1];
    EXPECT_EQ(nlohmann::json::parse(out.lines[2])["ok"], false);
    EXPECT_GT(fs::file_size(shot), 1000u);
    fs::remove(shot);
}

TEST(ProgramCommandLine, HelpListsEveryCommandAndFlag) {
    const fs::path program = ProgramPath();
    if (!fs::exists(program)) GTEST_SKIP() << "no dressup binary next to the tests";
    const Output out = RunProgram(program, "--help", "");
    EXPECT_EQ(out.status, 0);
    std::string help;
    for (const auto& l : out.lines) help += l + "\n";
    for (const char* word : {"play", "drive", "simulate", "check-content", "bench", "--data-dir", "--content", "--seed",
                             "--dt", "--headless", "--echo-url", "--help", "--window", "--policy"})
        EXPECT_NE(help.find(word), std::string::npos) << word << " missing from:\n" << help;

    const Output bad = RunProgram(program, "simulate --policy sometimes 3", "");
    EXPECT_NE(bad.status, 0);
    EXPECT_NE(bad.stderrText.find("policy"), std::string::npos) << bad.stderrText;
}

}  // namespace
