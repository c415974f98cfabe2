// `dressup drive`: the automation driver on standard input and output. Answers are the only
// thing written to standard output; log lines (and any stray print) go to standard error.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "app/Commands.h"
#include "app/DriveWindow.h"
#include "app/Driver.h"
#include "app/Startup.h"
#include "platform/Log.h"

namespace dressup {

namespace {

// Keeps the real standard output for answers and points file descriptor 1 at standard
// error, so a print anywhere in the game can never break the one-line-per-answer stream.
std::FILE* TakeStandardOutput() {
    std::fflush(stdout);
    const int answers = ::dup(STDOUT_FILENO);
    if (answers < 0) return stdout;
    std::FILE* f = ::fdopen(answers, "w");
    if (!f) {
        ::close(answers);
        return stdout;
    }
    ::dup2(STDERR_FILENO, STDOUT_FILENO);
    return f;
}

}  // namespace

int RunDrive(const GlobalOptions& options, const std::vector<std::string>& args) {
    std::FILE* answers = TakeStandardOutput();
    for (const auto& a : args)
        if (a == "--window") {
            const int status = RunDriveWindow(options, answers);
            if (answers != stdout) std::fclose(answers);
            return status;
        }

    engine::Engine engine(MakeEngineOptions(options));
    if (!Boot(engine, options)) {
        if (answers != stdout) std::fclose(answers);
        return 1;
    }
    Driver driver(engine);
    engine::Log::Info("driver ready");

    std::string line;
    while (!driver.quitRequested() && std::getline(std::cin, line)) {
        if (!Driver::IsCommand(line)) continue;
        const std::string answer = driver.ExecuteLine(line);
        std::fwrite(answer.data(), 1, answer.size(), answers);
        std::fputc('\n', answers);
        std::fflush(answers);
    }
    if (answers != stdout) std::fclose(answers);
    return 0;
}

}  // namespace dressup
