#pragma once
// Entry points of the program's commands; each lives in its own file under src/app/.
// Program.cpp parses the command line (CLI11) and calls one of them with the global options
// and `args`, the command's own words in this canonical form:
//   play                      {}
//   drive                     {} or {"--window"}
//   simulate                  {N, "--policy", best|random|worst|idle}   (--seed is in options)
//   check-content             {} or {DIR}
//   bench                     the words after "bench", as given
#include <string>
#include <vector>

namespace dressup {

struct GlobalOptions {
    std::string dataDir;          // --data-dir (empty: the user's data folder)
    std::string contentDir;       // --content (empty: the assets/data folder found at start)
    unsigned long long seed = 1;  // --seed
    double dt = 1.0 / 60.0;       // --dt (headless step)
    bool headless = false;        // --headless
    std::string echoUrl;          // --echo-url (empty: the setting's default or its variable)
};

int RunPlay(const GlobalOptions& options, const std::vector<std::string>& args);          // PlayCommand.cpp
int RunDrive(const GlobalOptions& options, const std::vector<std::string>& args);         // DriveCommand.cpp
int RunSimulate(const GlobalOptions& options, const std::vector<std::string>& args);      // SimulateCommand.cpp
int RunCheckContent(const GlobalOptions& options, const std::vector<std::string>& args);  // CheckContentCommand.cpp
int RunBench(const GlobalOptions& options, const std::vector<std::string>& args);         // BenchCommand.cpp

}  // namespace dressup
