#pragma once
// The game's log: information, warning and error lines. Lines go to standard error
// (unless echo is off), into a ring of recent lines that the automation driver reads,
// and into every live LogCapture (tests).
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* ToString(LogLevel level);

struct LogLine {
    LogLevel level;
    std::string text;
};

class LogCapture;

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // The platform's "log off" switch: while off, lines are dropped entirely.
    static void SetEnabled(bool enabled);
    static bool Enabled();
    // Whether lines are also written to standard error (the driver keeps stdout clean).
    static void SetEcho(bool echo);
    static bool Echo();

    // Recent lines, oldest first (at most `Capacity`).
    static std::vector<LogLine> Recent(std::size_t count = SIZE_MAX);
    static void ClearRecent();
    static constexpr std::size_t Capacity = 2000;

private:
    friend class LogCapture;
    struct State;
    static State& state();
};

// Records every line written while it lives; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    // Number of lines of `level` whose text contains `fragment`.
    int Count(LogLevel level, std::string_view fragment = {}) const;
    bool Contains(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<LogLine> lines_;
};

}  // namespace engine
