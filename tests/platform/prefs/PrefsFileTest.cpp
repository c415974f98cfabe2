// The preference file on disk: sharing, damaged files, folders that cannot be written,
// a full disk, and where the file lives.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <random>

#include "platform/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsLocation.h"
#include "platform/prefs/PrefsTestUtil.h"
#include "platform/prefs/SqlitePrefs.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::PlayerPrefs;
using engine::SqlitePrefs;
namespace fs = std::filesystem;

namespace {

using PrefsFile = prefstest::PlatformStateTest;

// Runs one statement on the file through a connection of its own; returns the first column
// of the first row.
std::string Query(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string out;
    // Opened without the create flag: a missing file gives an empty result and is not created by
    // the query.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        // Statements without a result row, such as INSERT, are carried out by the step too and
        // return an empty string. Errors look the same, so callers must check the effect.
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW &&
            sqlite3_column_text(s, 0))
            out = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        // The column text belongs to the statement, so it has to be copied out before this. The
        // statement must also go before the close, which refuses while one is still open.
        sqlite3_finalize(s);
    }
    // Also needed after a failed open, since SQLite usually hands back a handle along with the
    // error.
    sqlite3_close(db);
    return out;
}

// The same seed gives the same bytes on every run, so a failing case can be repeated.
std::string RandomBytes(std::size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(rng() & 0xff);
    return s;
}

TEST_F(PrefsFile, ValuesSurviveAReopenAndTheFileIsSharedWithASecondProcess) {
    prefstest::TempDir dir;
    const fs::path file = dir / "prefs.db";
    auto first = std::make_unique<SqlitePrefs>(file);
    ASSERT_TRUE(first->writable());
    ASSERT_TRUE(first->Write("COINS", 120));
    EXPECT_EQ(Query(file, "PRAGMA journal_mode"), "wal");

    // A second process writes while this one holds the file open.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int ok = 0;
        {
            // The child opens its own store and leaves the inherited one alone, because an SQLite
            // connection must not be carried across a fork. The inner scope closes it before
            // _exit, which runs no destructors.
            SqlitePrefs other(file);
            ok = other.Find("COINS") && other.Write("Name", std::string("Other")) && other.Write("LevelShow", 4);
        }
        // _exit keeps the child from running the rest of the test program or flushing output
        // buffers copied from the parent. The exit code is its only report back.
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second process could not share the file";
    EXPECT_TRUE(first->Write("COINS", 130)) << "a write after the other process's must not be refused";
    // Closed first, so the values read below come from the file and not from this object's memory.
    first.reset();

    PlayerPrefs::Install(std::make_unique<SqlitePrefs>(file));
    EXPECT_EQ(PlayerPrefs::GetInt("COINS"), 130);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "Other");
    EXPECT_EQ(PlayerPrefs::GetInt("LevelShow"), 4);
}

TEST_F(PrefsFile, ADamagedFileIsMovedAsideWithItsWalAndShmAndTheGameStartsOnDefaults) {
    struct Case {
        const char* name;
        // Gets a path where nothing exists yet and leaves a broken file there.
        std::function<void(const fs::path&)> damage;
    };
    const std::vector<Case> cases = {
        {"random bytes", [](const fs::path& f) { prefstest::WriteFile(f, RandomBytes(8192, 7)); }},
        {"truncated database",
         [](const fs::path& f) {
             {
                 // The scope closes the store before the file is cut. In WAL mode rows may still
                 // be in the -wal file, and closing the last connection moves them into the main
                 // file. The 400 values alone take 16000 bytes, enough for the size check below.
                 SqlitePrefs good(f);
                 for (int i = 0; i < 400; ++i) good.Write("SkinItem" + std::to_string(i), std::string(40, 'x'));
             }
             ASSERT_GT(fs::file_size(f), 12000u);
             fs::resize_file(f, 6000);  // cut through the middle of its pages
         }},
        {"cut to a part of the header",
         [](const fs::path& f) {
             {
                 SqlitePrefs good(f);
                 good.Write("COINS", 5);
             }
             // An SQLite header is 100 bytes long, so 60 bytes leave it incomplete.
             fs::resize_file(f, 60);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefstest::TempDir dir;
        const fs::path file = dir / "prefs.db";
        c.damage(file);
        const std::string damaged = prefstest::ReadFile(file);
        // Written only after the damage, because two of the cases open a real store at this path,
        // and that store uses the same side files.
        prefstest::WriteFile(dir / "prefs.db-wal", "stale wal");
        prefstest::WriteFile(dir / "prefs.db-shm", "stale shm");

        // Must exist before the store does: the error is logged while the constructor runs.
        LogCapture log;
        auto store = std::make_unique<SqlitePrefs>(file);
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        const fs::path aside = store->movedAsideTo();
        ASSERT_FALSE(aside.empty());
        EXPECT_TRUE(log.Contains(aside.string())) << "the error line must say where the file went";
        EXPECT_TRUE(aside.filename().string().starts_with("prefs.db.corrupt-2")) << aside;
        EXPECT_TRUE(prefstest::ReadFile(aside) == damaged) << "the damaged file is kept as it was";
        EXPECT_EQ(prefstest::ReadFile(aside.string() + "-wal"), "stale wal");
        // The shared-memory index is rebuilt by whoever opens a file: it moves, its bytes do not matter.
        EXPECT_TRUE(fs::exists(aside.string() + "-shm"));
        // The new store may or may not have a -wal file at this moment. ReadFile gives an empty
        // string for a missing one, so both pass.
        EXPECT_NE(prefstest::ReadFile(dir / "prefs.db-wal"), "stale wal");

        // Defaults, in a fresh file that works.
        EXPECT_EQ(store->size(), 0u);
        EXPECT_TRUE(store->writable());
        EXPECT_TRUE(store->Write("COINS", 9));
        store.reset();
        SqlitePrefs reopened(file);
        ASSERT_NE(reopened.Find("COINS"), nullptr);
        EXPECT_EQ(std::get<std::int32_t>(*reopened.Find("COINS")), 9);
        // Still the one error from the first open: the replacement file was reopened without a new
        // complaint.
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
}

TEST_F(PrefsFile, AFolderThatCannotBeWrittenKeepsTheGameRunningInMemory) {
    prefstest::TempDir dir;
    // A data folder below a plain file cannot be made, even by root.
    prefstest::WriteFile(dir / "not-a-folder", "x");
    LogCapture log;
    auto& store = PlayerPrefs::Install(std::make_unique<SqlitePrefs>(dir / "not-a-folder" / "Dressup" / "prefs.db"));
    EXPECT_EQ(log.Count(LogLevel::Warning, "cannot open"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // Install returns the store through its general type; the cast relies on it being the
    // SqlitePrefs passed in above.
    EXPECT_FALSE(static_cast<SqlitePrefs&>(store).writable());

    EXPECT_FALSE(PlayerPrefs::SetInt("COINS", 75)) << "a failed write never claims it was stored";
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"COINS\""), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("COINS"), 75) << "the run goes on with the value in memory";
    ASSERT_EQ(PlayerPrefs::Dump().size(), 1u);
    EXPECT_FALSE(PlayerPrefs::Dump()[0].stored);
}

TEST_F(PrefsFile, AReadOnlyFolderServesTheStoredValuesAndRefusesWrites) {
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root: permission bits do not stop root from writing "
                        "(the not-a-folder case above covers the failing writes)";
    prefstest::TempDir dir;
    const fs::path file = dir / "prefs.db";
    {
        // The scope closes the store while the folder can still be written, so the value is in the
        // file before the permissions change.
        SqlitePrefs setup(file);
        setup.Write("COINS", 300);
    }
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Without write permission on the folder no -wal or -shm file can be created beside the
    // database. The execute bits stay so the file can be reached, and TempDir restores write
    // permission before it deletes.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    LogCapture log;
    PlayerPrefs::Install(std::make_unique<SqlitePrefs>(file));
    EXPECT_EQ(PlayerPrefs::GetInt("COINS"), 300);
    EXPECT_FALSE(PlayerPrefs::SetInt("COINS", 310));
    EXPECT_GE(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // The refused value still wins over the stored 300 for the rest of this run.
    EXPECT_EQ(PlayerPrefs::GetInt("COINS"), 310);
}

TEST_F(PrefsFile, AFullDiskRefusesTheWriteAndKeepsWhatWasStored) {
    prefstest::TempDir dir;
    const fs::path file = dir / "prefs.db";
    {
        SqlitePrefs setup(file);
        setup.Write("COINS", 50);
    }
    // Read after the setup store has closed, so the count covers its row. An empty query result
    // would make stoi throw and fail the test.
    const int pages = std::stoi(Query(file, "PRAGMA page_count"));
    engine::SqlitePrefsOptions full;
    full.maxPageCount = pages;  // no room to grow
    {
        LogCapture log;
        SqlitePrefs store(file, full);
        EXPECT_TRUE(store.writable());
        ASSERT_NE(store.Find("COINS"), nullptr);
        // 64 KiB cannot fit in the pages already there: at 4096 bytes a page it would need 16
        // more.
        EXPECT_FALSE(store.Write("Name", std::string(64 * 1024, 'n')));
        EXPECT_EQ(log.Count(LogLevel::Warning, "\"Name\""), 1);
        EXPECT_EQ(store.Entries().size(), 2u);  // still there for this run
    }
    // The store with the page limit is gone by now, so this one sees only what reached the disk.
    SqlitePrefs reopened(file);
    EXPECT_EQ(reopened.Find("Name"), nullptr);
    EXPECT_EQ(std::get<std::int32_t>(*reopened.Find("COINS")), 50);
}

TEST_F(PrefsFile, RowsThatBreakTheTableRulesAreIgnoredWithAWarning) {
    prefstest::TempDir dir;
    const fs::path file = dir / "prefs.db";
    {
        SqlitePrefs setup(file);
        setup.Write("COINS", 50);
    }
    // These rows go in behind the store's back, each with a value that does not fit its declared
    // type: a number above the int32 maximum of 2147483647, text for a float, and a blob for a
    // string. If an insert failed, its warning below would be missing.
    Query(file, "INSERT INTO prefs VALUES ('huge', 'int', 5000000000)");
    Query(file, "INSERT INTO prefs VALUES ('word', 'float', 'abc')");
    Query(file, "INSERT INTO prefs VALUES ('blob', 'string', x'00ff')");
    LogCapture log;
    SqlitePrefs store(file);
    EXPECT_EQ(store.size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"huge\""), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"word\""), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"blob\""), 1);
    EXPECT_TRUE(log.Contains(file.string()));
}

TEST(PrefsLocation, FlagThenEnvironmentThenXdgThenHome) {
    using prefstest::ScopedEnv;
    struct Case {
        const char* flag;
        // nullopt leaves the variable unset, while an empty string sets it to nothing. The fourth
        // case shows that an empty data folder and relative XDG paths both count as not given, so
        // HOME decides.
        std::optional<std::string> dataDir, xdg, xdgCache, home;
        std::string expected, expectedCache;
    };
    // A data folder that is given keeps its own cache; otherwise the cache follows XDG too.
    const std::vector<Case> cases = {
        {"/flag", "/env", "/xdg", "/xc", "/home/p", "/flag", "/flag/cache"},
        {"", "/env", "/xdg", "/xc", "/home/p", "/env", "/env/cache"},
        {"", std::nullopt, "/xdg", "/xc", "/home/p", "/xdg/Fernquill/Dressup", "/xc/Fernquill/Dressup"},
        {"", "", "relative/xdg", "relative/xc", "/home/p", "/home/p/.local/share/Fernquill/Dressup",
         "/home/p/.cache/Fernquill/Dressup"},
        {"", std::nullopt, std::nullopt, std::nullopt, "/home/p", "/home/p/.local/share/Fernquill/Dressup",
         "/home/p/.cache/Fernquill/Dressup"},
    };
    for (const Case& c : cases) {
        // All four variables are set or cleared for every case, so the environment of the machine
        // running the test cannot leak in. They are restored at the end of each pass.
        ScopedEnv e1("DRESSUP_DATA_DIR", c.dataDir), e2("XDG_DATA_HOME", c.xdg), e3("HOME", c.home),
            e4("XDG_CACHE_HOME", c.xdgCache);
        EXPECT_EQ(engine::ResolveDataDir(c.flag).string(), c.expected) << "flag '" << c.flag << "'";
        EXPECT_EQ(engine::ResolveCacheDir(c.flag).string(), c.expectedCache) << "flag '" << c.flag << "'";
    }
    EXPECT_EQ(engine::PrefsFilePath("/d").string(), "/d/prefs.db");
}

TEST_F(PrefsFile, InstallPrefsFileOpensTheFileOfTheDataFolder) {
    prefstest::TempDir dir;
    // Only the temporary folder exists so far; the "data" folder inside it has to be made along
    // the way.
    engine::InstallPrefsFile((dir / "data").string());
    EXPECT_TRUE(PlayerPrefs::SetInt("COINS", 1));
    EXPECT_EQ(PlayerPrefs::Backend().Describe(), (dir / "data" / "prefs.db").string());
    EXPECT_TRUE(fs::exists(dir / "data" / "prefs.db"));
}

}  // namespace
