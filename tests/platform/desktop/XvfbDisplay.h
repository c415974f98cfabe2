#pragma once
// A virtual X display for window tests. When DISPLAY is set the test uses that display;
// otherwise it starts Xvfb on a free display number (Xvfb picks it and reports it through
// -displayfd), points DISPLAY at it, and stops it afterwards. `available()` is false (with
// `why()`) when there is no Xvfb to start: the test then skips.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace desktoptest {

class XvfbDisplay {
public:
    XvfbDisplay() {
        if (const char* d = std::getenv("DISPLAY"); d && *d) {
            available_ = true;
            return;
        }
        const char* candidates[] = {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"};
        std::string xvfb;
        for (const char* c : candidates)
            if (::access(c, X_OK) == 0) xvfb = c;
        if (xvfb.empty()) {
            why_ = "Xvfb is not installed (scripts/setup installs it)";
            return;
        }
        int fds[2];
        if (::pipe(fds) != 0) {
            why_ = "no pipe for Xvfb";
            return;
        }
        const std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args = {xvfb, "-displayfd", fd, "-screen", "0", "1080x1920x24", "-nolisten", "tcp",
                                         "-noreset"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int rc = posix_spawn(&pid_, xvfb.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        if (rc != 0) {
            ::close(fds[0]);
            pid_ = -1;
            why_ = "Xvfb does not start";
            return;
        }
        // Xvfb writes its display number followed by a newline once it accepts clients.
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        while (::poll(&p, 1, 15000) > 0) {
            char c = 0;
            if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
            number.push_back(c);
        }
        ::close(fds[0]);
        if (number.empty()) {
            why_ = "Xvfb did not report a display";
            Stop();
            return;
        }
        ::setenv("DISPLAY", (":" + number).c_str(), 1);
        ownDisplay_ = true;
        available_ = true;
    }
    ~XvfbDisplay() { Stop(); }
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool available() const { return available_; }
    const std::string& why() const { return why_; }

private:
    void Stop() {
        if (ownDisplay_) ::unsetenv("DISPLAY");
        ownDisplay_ = false;
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
        pid_ = -1;
    }

    pid_t pid_ = -1;
    bool available_ = false;
    bool ownDisplay_ = false;
    std::string why_;
};

}  // namespace desktoptest
