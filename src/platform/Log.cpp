/*
 * Sends each log line to stderr, to a bounded history and to the captures alive at that moment.
 * All of it shares one lazily built state, whose mutex guards the history and the capture list,
 * while the two switches are atomics that can be set without the lock. A capture registers itself
 * on construction, collects lines from then on and leaves the list when destroyed.
 */
#include "platform/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <atomic>
#include <mutex>

namespace engine {

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    // Reached only by a value outside the enum.
    return "info";
}

struct Log::State {
    // Lines may come from a loading thread while the main thread opens the window.
    std::mutex mutex;
    // Switched off, this drops lines entirely: captures and history get nothing. `echo` silences
    // stderr alone.
    std::atomic<bool> enabled = true;
    std::atomic<bool> echo = true;
    std::deque<LogLine> recent;
    std::vector<LogCapture*> captures;
    State() {
        // Test runs switch the echo off through the environment so their output stays readable.
        if (const char* e = std::getenv("DRESSUP_LOG_ECHO"); e && std::strcmp(e, "0") == 0) echo = false;
    }
};

Log::State& Log::state() {
    static State s;  // function-local: built on first use, never before main's callers need it
    return s;
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    State& s = state();
    const std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.enabled) return;
    if (s.echo) {
        // A string_view need not end in a null character, so its length is passed along.
        std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(text.size()), text.data());
    }
    s.recent.push_back({level, std::string(text)});
    // Trimmed after each push, so the history holds at most Capacity lines and loses the oldest
    // first.
    if (s.recent.size() > Capacity) s.recent.pop_front();
    for (LogCapture* c : s.captures) c->lines_.push_back({level, std::string(text)});
}

void Log::SetEnabled(bool enabled) { state().enabled = enabled; }
bool Log::Enabled() { return state().enabled; }
void Log::SetEcho(bool echo) { state().echo = echo; }
bool Log::Echo() { return state().echo; }

std::vector<LogLine> Log::Recent(std::size_t count) {
    const std::lock_guard<std::mutex> lock(state().mutex);
    const auto& r = state().recent;
    // Asking for more than is stored returns what there is: 5 requested with 3 held gives 3,
    // oldest first.
    std::size_t n = std::min(count, r.size());
    return {r.end() - static_cast<std::ptrdiff_t>(n), r.end()};
}

void Log::ClearRecent() {
    const std::lock_guard<std::mutex> lock(state().mutex);
    state().recent.clear();
}

LogCapture::LogCapture() {
    const std::lock_guard<std::mutex> lock(Log::state().mutex);
    // The address itself is registered, so a capture must stay in place until its destructor
    // removes it.
    Log::state().captures.push_back(this);
}

LogCapture::~LogCapture() {
    const std::lock_guard<std::mutex> lock(Log::state().mutex);
    auto& c = Log::state().captures;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

int LogCapture::Count(LogLevel level, std::string_view fragment) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.level == level && l.text.find(fragment) != std::string::npos;
    }));
}

bool LogCapture::Contains(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

}  // namespace engine
