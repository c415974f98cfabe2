/*
 * Runs the content check in process on a private copy of the shipped content, so a test can damage
 * a file without touching the original. One test compares the summary and the error text, the
 * other follows how the content folder is chosen. Both capture the standard streams around the
 * call, because the command reports by printing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "app/Commands.h"
#include "persistence/content/ContentLoader.h"
#include "persistence/content/ContentTestUtil.h"

namespace {

// A copy of the shipped content folder under the temporary folder, removed afterwards.
struct ContentCopy {
    // The process id keeps test processes running at the same time out of each other's folders.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("dressup-check-" + std::to_string(::getpid()));
    // Initialised from root, so it must stay declared after it.
    std::filesystem::path data = root / "data";
    ContentCopy() {
        std::filesystem::create_directories(data);
        std::filesystem::copy(contenttest::ShippedDir(), data,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    ~ContentCopy() { std::filesystem::remove_all(root); }
};

}  // namespace

TEST(CheckContentCommand, SummarisesGoodContentAndStopsAtTheFirstFault) {
    ContentCopy copy;
    testing::internal::CaptureStdout();
    EXPECT_EQ(dressup::RunCheckContent({}, {copy.data.string()}), 0);
    const std::string summary = testing::internal::GetCapturedStdout();
    EXPECT_NE(summary.find("content ok: 14 levels over 7 concepts, 13 skins, 6 hats, 6 emojis, 3 pets, 91 names"),
              std::string::npos)
        << summary;
    EXPECT_EQ(std::count(summary.begin(), summary.end(), '\n'), 1);

    // The temporary stream closes at the end of this statement, so the new text is on disk before
    // the check reads it.
    std::ofstream(copy.data / "environments.json") << R"({"enviromentElements": []})";
    testing::internal::CaptureStderr();
    EXPECT_NE(dressup::RunCheckContent({}, {copy.data.string()}), 0);
    // Compared whole rather than searched: a second reported fault would fail the test.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "environments.json: /enviromentElements: must not be empty\n");
}

TEST(CheckContentCommand, TheContentFolderComesFromTheFlagThenTheEnvironment) {
    ContentCopy copy;
    dressup::GlobalOptions options;
    options.contentDir = (copy.root / "nowhere").string();
    testing::internal::CaptureStderr();
    EXPECT_NE(dressup::RunCheckContent(options, {}), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("nowhere/levels.json: cannot read"), std::string::npos);

    ::setenv("DRESSUP_ASSETS", copy.root.c_str(), 1);
    // The variable may name the folder that holds data or, as in the next case, the data folder
    // itself.
    EXPECT_EQ(content::FindContentDir(), copy.data);
    ::setenv("DRESSUP_ASSETS", copy.data.c_str(), 1);
    EXPECT_EQ(content::FindContentDir(), copy.data);
    ::unsetenv("DRESSUP_ASSETS");
    EXPECT_TRUE(content::LoadContent(content::FindContentDir()).ok());
}
