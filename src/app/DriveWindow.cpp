/*
 * Runs the driver behind a live window on a single thread by alternating short waits for input
 * with redraws. `LineReader` turns the bytes of standard input into lines and gives up after a
 * timeout, so a silent controlling program does not freeze the window. Each command line goes to
 * `Driver`, and its answer is written and flushed before the next redraw. `answers` belongs to the
 * caller and is left open here. Without DRESSUP_HAS_DESKTOP only a stub that refuses the option is
 * built.
 */
#include "app/DriveWindow.h"

#ifdef DRESSUP_HAS_DESKTOP
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "app/Driver.h"
#include "app/Startup.h"
#include "platform/Log.h"
#include "app/WindowStartup.h"
#endif

namespace dressup {

#ifndef DRESSUP_HAS_DESKTOP

int RunDriveWindow(const GlobalOptions& /*options*/, std::FILE* /*answers*/) {
    std::fprintf(stderr, "dressup drive: --window needs the desktop build (configure with -DDRESSUP_DESKTOP=ON)\n");
    return 2;
}

#else

namespace {

// Lines from standard input without blocking the window: waits at most `timeoutMs` for
// bytes, so the caller can keep drawing between commands.
class LineReader {
public:
    // True with a line (no newline) when one is complete; at end of input the last,
    // unterminated piece is a line too.
    bool Next(std::string& line, int timeoutMs) {
        // Lines left over from an earlier read go out first; polling before that would wait for
        // new bytes while complete commands sit in the buffer.
        if (TakeLine(line)) return true;
        if (eof_) return false;
        pollfd p{STDIN_FILENO, POLLIN, 0};
        const int ready = ::poll(&p, 1, timeoutMs);
        if (ready <= 0) return false;
        char buf[4096];
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
        if (n > 0) {
            pending_.append(buf, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            // End of input, or a read error other than an interruption. The added newline lets
            // `TakeLine` hand out an unterminated last command: "quit" becomes "quit\n".
            eof_ = true;
            if (!pending_.empty()) pending_ += '\n';
        }
        return TakeLine(line);
    }
    // Both conditions count: one read can bring several lines, and stopping at `eof_` alone would
    // drop those still buffered.
    bool finished() const { return eof_ && pending_.empty(); }

private:
    bool TakeLine(std::string& line) {
        const std::size_t nl = pending_.find('\n');
        if (nl == std::string::npos) return false;
        line = pending_.substr(0, nl);
        pending_.erase(0, nl + 1);
        return true;
    }
    std::string pending_;
    bool eof_ = false;
};

DriverJson Screenshot(engine::DesktopFrontend& frontend, const DriverCommandLine& c) {
    if (c.argc() < 1) throw DriverError("usage: screenshot FILE.png");
    const std::string path = c.Rest(0);
    // The minimum of 5 demands at least one character before the extension, so ".png" alone is
    // refused. The comparison is case-sensitive.
    if (path.size() < 5 || path.compare(path.size() - 4, 4, ".png") != 0)
        throw DriverError("screenshot: the file must end in .png, got '" + path + "'");
    std::string error;
    if (!frontend.Screenshot(path, &error)) throw DriverError("screenshot: " + error);
    DriverJson out;
    out["ok"] = true;
    out["file"] = path;
    return out;
}

}  // namespace

int RunDriveWindow(const GlobalOptions& options, std::FILE* answers) {
    if (!CheckDisplay("dressup drive", "--window needs one (run it under xvfb-run)")) return 1;
    engine::Engine engine(MakeEngineOptions(options));
    if (!Boot(engine, options)) return 1;
    engine::DesktopFrontend frontend(engine);
    if (!StartFrontend(frontend, options, {}, "dressup drive")) return 1;
    Driver driver(engine);
    // The lambda holds a reference to `frontend`, which is declared before `driver` and therefore
    // outlives it.
    driver.extensions().AddCommand(
        "screenshot", "screenshot FILE.png",
        [&frontend](Driver&, const DriverCommandLine& c) { return Screenshot(frontend, c); });
    engine::Log::Info("driver ready (window)");

    // Game time moves only through the driver's commands; the window is redrawn meanwhile.
    LineReader reader;
    std::string line;
    frontend.RenderFrame();
    // One command at most per pass, so window events are handled between commands even when many
    // lines arrive together.
    while (!driver.quitRequested() && frontend.PumpEvents()) {
        if (!reader.Next(line, 16)) {
            if (reader.finished()) break;
            frontend.RenderFrame();
            continue;
        }
        if (!Driver::IsCommand(line)) continue;
        const std::string answer = driver.ExecuteLine(line);
        std::fwrite(answer.data(), 1, answer.size(), answers);
        std::fputc('\n', answers);
        std::fflush(answers);
        frontend.RenderFrame();
    }
    frontend.Shutdown();
    return 0;
}

#endif

}  // namespace dressup
