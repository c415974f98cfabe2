#pragma once
// Entry points of the program's commands; each lives in its own file under src/app/.
// `args` are the words after the command name.
#include <string>
#include <vector>

namespace dressup {

struct GlobalOptions {
    std::string dataDir;        // --data-dir (empty: the user's data folder)
    std::string contentDir;     // --content (empty: the assets/data folder found at start)
    unsigned long long seed = 1;  // --seed
    double dt = 1.0 / 60.0;     // --dt (headless step)
    bool headless = false;      // --headless
};

int RunPlay(const GlobalOptions& options, const std::vector<std::string>& args);           // PlayCommand.cpp
int RunDrive(const GlobalOptions& options, const std::vector<std::string>& args);          // DriveCommand.cpp
int RunSimulate(const GlobalOptions& options, const std::vector<std::string>& args);       // SimulateCommand.cpp
int RunCheckContent(const GlobalOptions& options, const std::vector<std::string>& args);   // CheckContentCommand.cpp
int RunBench(const GlobalOptions& options, const std::vector<std::string>& args);          // BenchCommand.cpp

}  // namespace dressup
