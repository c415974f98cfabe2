#pragma once
// The preference store on disk: one SQLite file (see PrefsLocation.h), table
//   prefs(key TEXT PRIMARY KEY, type TEXT 'int'|'float'|'string', value)
// All values are loaded into memory at open, so reads cost no SQL. Every write is its own
// committed statement (prepared, bound parameters) in WAL mode with a busy time-out, so a
// second process (the automation driver, a tool) can share the file.
//
// Open never fails:
// - a file that is not a database, or fails PRAGMA integrity_check, is moved aside with its
//   -wal and -shm to "prefs.db.corrupt-YYYYMMDD-HHMMSS" (one error line says where) and the
//   game starts on defaults in a fresh file;
// - a file or folder that cannot be written (read-only folder, not a folder) leaves the
//   store running on what could be read, in memory: writes then fail with a warning.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/prefs/PrefsBackend.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

enum class PrefsSync { Full, Normal };

struct SqlitePrefsOptions {
    // PRAGMA synchronous. FULL syncs the WAL at every commit (a value written survives a
    // power cut). Its median write latency fits a 16.7 ms frame many times over (measured by
    // bench/prefs_bench.cpp on the development machine: FULL about 0.29 ms, NORMAL 0.07 ms).
    PrefsSync synchronous = PrefsSync::Full;
    int busyTimeoutMs = 1000;
    // PRAGMA max_page_count; 0 leaves it alone. A small cap makes writes fail exactly like
    // a full disk (SQLITE_FULL), which is how the tests fill the disk.
    int maxPageCount = 0;
};

class SqlitePrefs final : public PrefsBackend {
public:
    explicit SqlitePrefs(std::filesystem::path file, SqlitePrefsOptions options = {});
    ~SqlitePrefs() override;

    std::string Describe() const override { return file_.string(); }
    const std::filesystem::path& file() const { return file_; }
    // Whether writes can reach the file (false: memory only for this run).
    bool writable() const { return upsert_ != nullptr; }
    // Where a corrupt file was moved at open; empty when none was.
    const std::filesystem::path& movedAsideTo() const { return movedAside_; }

protected:
    bool Persist(std::string_view key, const PrefValue& value) override;

private:
    enum class OpenResult { Ok, Corrupt, Failed };
    enum class OpenMode { ReadWrite, ReadOnly, Immutable };
    OpenResult TryOpen(OpenMode mode, std::string& reason);
    bool MoveAside(const std::string& reason);
    void Close();

    std::filesystem::path file_;
    SqlitePrefsOptions options_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    std::string notWritableReason_;
    std::filesystem::path movedAside_;
};

// Resolves the data folder (`dataDirFlag` is --data-dir, may be empty), creates it, opens
// its prefs.db and installs it as the store behind PlayerPrefs. Returns the installed store.
SqlitePrefs& InstallPrefsFile(std::string_view dataDirFlag, SqlitePrefsOptions options = {});

}  // namespace engine
