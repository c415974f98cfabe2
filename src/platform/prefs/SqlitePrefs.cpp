/*
 * Keeps the preferences in one SQLite table behind the memory copy of PrefsBackend. The
 * constructor opens the file for writing, moves a corrupt one aside and tries once more, and
 * otherwise reads what it can before closing the connection. Every attempt goes through TryOpen,
 * which checks the file, reads its rows and, for writing, prepares the upsert statement. Persist
 * depends on that statement: while it is null, writes are refused and values stay in memory.
 */
#include "platform/prefs/SqlitePrefs.h"

#include <sqlite3.h>

#include <cctype>
#include <cmath>
#include <ctime>
#include <limits>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsLocation.h"

namespace engine {

namespace {

// `value` has no declared type, so SQLite applies no conversion and a number or text keeps the
// storage class it was bound with, which ParseRow checks. The primary key is what the upsert's ON
// CONFLICT clause relies on.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')),"
    " value NOT NULL"
    ") WITHOUT ROWID";
// Type and value are replaced together, so a key that held a string can be overwritten with an
// int.
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
// SQLite turns a NaN into NULL; the store keeps it as this text under type 'float'.
constexpr const char* kNanText = "nan";

// Extended result codes keep the primary code in the low byte: 779 (SQLITE_CORRUPT_INDEX) & 0xff
// is 11, SQLITE_CORRUPT.
bool IsCorruption(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Finalizes its statement on every way out of a scope, early returns included. Finalizing a null
// statement does nothing, so a failed prepare needs no special case.
struct Statement {
    sqlite3_stmt* s = nullptr;
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(s); }
};

std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

bool Exists(const std::filesystem::path& p) {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link still counts as existing and its
    // name is not taken as free. A status that cannot be read counts as absent.
    return std::filesystem::exists(std::filesystem::symlink_status(p, ec));
}

// file: URI of `p` with ?immutable=1; everything but unreserved characters and '/' escaped.
std::string ImmutableUri(const std::filesystem::path& p) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file:";
    // The unsigned type keeps isalnum defined for bytes above 127 and both hex indices within 0 to
    // 15. A space (0x20) becomes %20, and a '?' or '#' in the path cannot end it early.
    for (const unsigned char c : std::filesystem::absolute(p).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri + "?immutable=1";
}

// The text is fetched before its size, so that the byte count refers to the UTF-8 form. Using the
// count keeps zero bytes inside a string, and a NULL column gives an empty string.
std::string ColumnText(sqlite3_stmt* s, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
    const int bytes = sqlite3_column_bytes(s, col);
    return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

// Reads one row's value; empty with `rule` set when the row breaks the table's rules.
std::optional<PrefValue> ParseRow(const std::string& type, sqlite3_stmt* s, std::string& rule) {
    // The storage class must be read before a text call on this column, since such a call may
    // convert the value.
    const int kind = sqlite3_column_type(s, 2);
    if (type == "int") {
        if (kind == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(s, 2);
            // An integer outside the 32-bit range, such as 3000000000, is rejected with the rule
            // below and not wrapped.
            if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max())
                return PrefValue(static_cast<std::int32_t>(v));
        }
        rule = "an int must be a whole number from -2147483648 to 2147483647";
    } else if (type == "float") {
        // Whole numbers are accepted too, so a stored 2 reads as 2.0.
        if (kind == SQLITE_FLOAT || kind == SQLITE_INTEGER)
            return PrefValue(static_cast<float>(sqlite3_column_double(s, 2)));
        if (kind == SQLITE_TEXT && ColumnText(s, 2) == kNanText)
            return PrefValue(std::numeric_limits<float>::quiet_NaN());
        rule = "a float must be a number";
    } else if (type == "string") {
        if (kind == SQLITE_TEXT) return PrefValue(ColumnText(s, 2));
        rule = "a string must be text";
    } else {
        rule = "the type must be 'int', 'float' or 'string'";
    }
    return std::nullopt;
}

}  // namespace

SqlitePrefs::SqlitePrefs(std::filesystem::path file, SqlitePrefsOptions options)
    : file_(std::move(file)), options_(options) {
    std::error_code ec;
    // An error here is dropped on purpose of order: if the folder is missing, the open that
    // follows fails and supplies the reason.
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);

    std::string reason;
    OpenResult result = TryOpen(OpenMode::ReadWrite, reason);
    if (result == OpenResult::Corrupt) {
        if (!MoveAside(reason)) {
            notWritableReason_ = "the corrupt file could not be moved aside";
            return;  // defaults, memory only: never write into the damaged file
        }
        result = TryOpen(OpenMode::ReadWrite, reason);
        // A second corrupt result counts as a plain failure, so at most one file is moved aside
        // per start.
        if (result == OpenResult::Corrupt) result = OpenResult::Failed;
    }
    if (result == OpenResult::Ok) return;

    // Cannot write: keep what can be read, in memory.
    notWritableReason_ = reason;
    std::string readReason;
    // A missing file has nothing to read, so the attempt is skipped and the run starts on
    // defaults.
    OpenResult read = Exists(file_) ? TryOpen(OpenMode::ReadOnly, readReason) : OpenResult::Failed;
    // A WAL file in a folder that cannot be written has no -shm to open: read it as
    // immutable (a one-time read, closed below).
    if (read == OpenResult::Failed && Exists(file_)) read = TryOpen(OpenMode::Immutable, readReason);
    if (read == OpenResult::Corrupt) {
        Log::Error("prefs: " + file_.string() + " is not a readable preference database (" + readReason +
                   ") and cannot be moved aside (" + reason + "); the game runs on defaults and keeps no changes");
        Close();
        return;
    }
    Close();  // what could be read is in memory; writes are refused from here on
    Log::Warning("prefs: cannot open " + file_.string() + " for writing (" + reason + "); " +
                 (read == OpenResult::Ok ? "its stored values are used, but " : "") +
                 "changes live in memory for this run only");
}

SqlitePrefs::~SqlitePrefs() {
    Close();
}

void SqlitePrefs::Close() {
    // Called before each open attempt and again at destruction, so both pointers are reset to null
    // to make repeated calls harmless. The statement goes first because it belongs to the
    // connection.
    sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    // TryOpen can get here through `fail` while a local Statement is still alive. The v2 close
    // accepts that and frees the connection once the last statement is finalized; plain
    // sqlite3_close would refuse with SQLITE_BUSY.
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

// Runs one open attempt from start to finish. The integrity check comes before the journal, table
// and upsert steps, so a file that fails it has not been changed by them. A failure sets `reason`
// and closes the connection; success leaves it open, with upsert_ prepared only in ReadWrite mode.
SqlitePrefs::OpenResult SqlitePrefs::TryOpen(OpenMode mode, std::string& reason) {
    Close();
    const bool readWrite = mode == OpenMode::ReadWrite;
    int rc =
        mode == OpenMode::Immutable
            ? sqlite3_open_v2(ImmutableUri(file_).c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
            : sqlite3_open_v2(file_.c_str(), &db_,
                              readWrite ? (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) : SQLITE_OPEN_READONLY, nullptr);
    // `why` is already a string copy of the error text, which matters because sqlite3_errmsg
    // points into the connection that Close releases.
    auto fail = [&](int code, const std::string& why) {
        reason = why;
        const bool corrupt = IsCorruption(code);
        // Leave a damaged file exactly as found: no checkpoint of its WAL into it.
        if (corrupt && db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        Close();
        return corrupt ? OpenResult::Corrupt : OpenResult::Failed;
    };
    // A failed open usually still leaves a handle, which holds the message and has to be closed.
    // Only when none could be allocated does the text come from the code alone.
    if (rc != SQLITE_OK) return fail(rc, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, options_.busyTimeoutMs);

    {
        // SQLite reads the file lazily, so a file that is not a database can pass the open and
        // fail only here. The argument 1 stops the check at the first problem.
        Statement check;
        rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check(1)", -1, &check.s, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(check.s);
        if (rc != SQLITE_ROW) return fail(rc, sqlite3_errmsg(db_));
        const std::string verdict = ColumnText(check.s, 0);
        // The step itself succeeded and reported damage as text, so the corruption code is
        // supplied by hand to select the Corrupt result.
        if (verdict != "ok") return fail(SQLITE_CORRUPT, "integrity check: " + verdict);
    }

    if (readWrite) {
        Statement journal;
        rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &journal.s, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(journal.s);
        if (rc != SQLITE_ROW) return fail(rc, sqlite3_errmsg(db_));
        if (ColumnText(journal.s, 0) != "wal") return fail(SQLITE_CANTOPEN, "the WAL journal cannot be created");

        // In WAL mode FULL syncs the log at each commit. NORMAL leaves that to checkpoints, so a
        // power cut may lose the latest writes without damaging the database.
        const char* sync =
            options_.synchronous == PrefsSync::Full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL";
        rc = sqlite3_exec(db_, sync, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db_));
        // Zero or a negative count leaves SQLite's own limit in place.
        if (options_.maxPageCount > 0) {
            // A number of ours, not outside input (PRAGMA values cannot be bound).
            const std::string cap = "PRAGMA max_page_count=" + std::to_string(options_.maxPageCount);
            Statement s;
            rc = sqlite3_prepare_v2(db_, cap.c_str(), -1, &s.s, nullptr);
            if (rc == SQLITE_OK) rc = sqlite3_step(s.s);
            if (rc != SQLITE_ROW && rc != SQLITE_DONE) return fail(rc, sqlite3_errmsg(db_));
        }
        rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db_));
    }

    // Rows are gathered here and loaded only after every step has succeeded, so a failed attempt
    // adds nothing to the memory copy.
    std::vector<std::pair<std::string, PrefValue>> rows;
    {
        Statement select;
        rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &select.s, nullptr);
        if (rc != SQLITE_OK) {
            // Read-only and never written: no table yet, nothing to load.
            const bool noTable = !readWrite && std::string(sqlite3_errmsg(db_)).starts_with("no such table");
            // CREATE TABLE IF NOT EXISTS accepts an existing table of any shape, so a missing
            // column surfaces here as a plain SQLITE_ERROR. Passing it on as SQLITE_NOTADB gives a
            // Corrupt result, which in ReadWrite mode gets the file moved aside.
            if (!noTable && (rc & 0xff) == SQLITE_ERROR)
                return fail(SQLITE_NOTADB, std::string("its prefs table has another layout: ") + sqlite3_errmsg(db_));
            if (!noTable) return fail(rc, sqlite3_errmsg(db_));
        }
        // Without a table the statement is null, the loop is skipped and the open succeeds with no
        // rows.
        while (select.s && (rc = sqlite3_step(select.s)) == SQLITE_ROW) {
            const std::string key = ColumnText(select.s, 0);
            const std::string type = ColumnText(select.s, 1);
            std::string rule;
            // One bad row costs only its own key; the others still load. The row stays in the file
            // until that key is written again.
            if (auto value = ParseRow(type, select.s, rule))
                rows.emplace_back(key, std::move(*value));
            else
                Log::Warning("prefs: " + file_.string() + ": the value of key \"" + key + "\" (type '" + type +
                             "') is ignored: " + rule);
        }
        if (select.s && rc != SQLITE_DONE) return fail(rc, sqlite3_errmsg(db_));
    }

    if (readWrite) {
        // The persistent flag tells SQLite that the statement will be kept and reused, here for
        // every write until Close.
        rc = sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
        if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db_));
    }
    for (auto& [key, value] : rows) Load(std::move(key), std::move(value));
    return OpenResult::Ok;
}

// Renames the main file first, then its sidecars under the same new base name, so that the set
// still belongs together. Returns false if any part stays in the way, and the constructor then
// gives up on writing, even when the main file has already moved.
bool SqlitePrefs::MoveAside(const std::string& reason) {
    namespace fs = std::filesystem;
    const std::string base = file_.string() + ".corrupt-" + TimeStamp();
    std::string target = base;
    // The time stamp has a resolution of one second, so a clash gets -2, then -3. All three names
    // must be free because rename replaces an existing file without asking.
    for (int n = 2; Exists(target) || Exists(target + "-wal") || Exists(target + "-shm"); ++n)
        target = base + "-" + std::to_string(n);

    const std::string what = "prefs: " + file_.string() + " is not a readable preference database (" + reason + ")";
    std::error_code ec;
    fs::rename(file_, target, ec);
    if (ec) {
        Log::Error(what + " and cannot be moved aside (" + ec.message() +
                   "); the game runs on defaults and keeps no changes");
        return false;
    }
    bool sidecars = false;
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path from = file_.string() + suffix;
        if (!Exists(from)) continue;
        fs::rename(from, target + suffix, ec);
        // A WAL left behind would be replayed into the fresh file.
        if (ec) fs::remove(from, ec);
        // A successful remove clears `ec`, so this fires only when the sidecar could be neither
        // moved nor deleted.
        if (ec) {
            Log::Error(what + "; moved it aside to " + target + " but its " + suffix + " file cannot be moved (" +
                       ec.message() + "); the game runs on defaults and keeps no changes");
            return false;
        }
        sidecars = true;
    }
    movedAside_ = target;
    Log::Error(what + "; moved it aside to " + target + (sidecars ? " (with its -wal and -shm)" : "") +
               "; the game starts on defaults");
    return true;
}

// Runs the prepared upsert for one value. No transaction is opened here, so each statement commits
// by itself and SQLITE_DONE means the write is committed.
bool SqlitePrefs::Persist(std::string_view key, const PrefValue& value) {
    const std::string k(key);
    if (!upsert_) {
        Log::Warning("prefs: could not store \"" + k + "\": " + file_.string() + " is not writable (" +
                     notWritableReason_ + "); the value lives in memory for this run only");
        return false;
    }
    // The key's length is passed to SQLite as an int, so a longer one would be cut by the cast
    // below.
    if (key.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        Log::Warning("prefs: could not store a key of " + std::to_string(key.size()) + " bytes: too long");
        return false;
    }
    // SQLITE_STATIC makes SQLite use the caller's bytes without a copy. They only have to last
    // until the bindings are cleared below, before this method returns.
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(upsert_, 2, ToString(TypeOf(value)), -1, SQLITE_STATIC);
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int(upsert_, 3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        // A float widens to double exactly, so the cast back in ParseRow restores the same value.
        if (std::isnan(*f))
            sqlite3_bind_text(upsert_, 3, kNanText, -1, SQLITE_STATIC);
        else
            sqlite3_bind_double(upsert_, 3, static_cast<double>(*f));
    } else {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_text64(upsert_, 3, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    const int rc = sqlite3_step(upsert_);
    // The message is copied before the reset and clear calls, which may replace it.
    const std::string error = rc == SQLITE_DONE ? std::string() : sqlite3_errmsg(db_);
    // Needed after a failure as well: the statement cannot take new bindings until it is reset, so
    // the next write depends on it.
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    if (rc == SQLITE_DONE) return true;
    Log::Warning("prefs: could not store \"" + k + "\" in " + file_.string() + " (" + error +
                 "); the value lives in memory for this run only");
    return false;
}

// The returned reference is valid until the next PlayerPrefs::Install or Reset destroys the store.
SqlitePrefs& InstallPrefsFile(std::string_view dataDirFlag, SqlitePrefsOptions options) {
    auto store = std::make_unique<SqlitePrefs>(PrefsFilePath(ResolveDataDir(dataDirFlag)), options);
    SqlitePrefs& ref = *store;
    PlayerPrefs::Install(std::move(store));
    return ref;
}

}  // namespace engine
