// The program's command line: global flags, then one command (play when none is given).
#include "app/Program.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>
#include <vector>

#include "app/Commands.h"

namespace dressup {

namespace {

// Turns the argument list into one call of a command function and returns its result, or the
// parser's own code when parsing stops early. CLI11 writes the values through references into a
// single CommandLine, which RunProgram creates before the parser so that it outlives it. Shared
// settings then travel as GlobalOptions, while a command's own values are turned back into words.
struct CommandLine {
    GlobalOptions options;
    bool driveWindow = false;
    long long simulateCount = 0;
    std::string policy = "best";
    std::string contentToCheck;
    std::vector<std::string> benchArgs;
};

void AddGlobalFlags(CLI::App& app, GlobalOptions& o) {
    app.add_option("--data-dir", o.dataDir,
                   "Folder of the saved progress (default: the user's data folder, or $DRESSUP_DATA_DIR)");
    app.add_option("--content", o.contentDir, "Folder of the game's data files (default: assets/data)");
    app.add_option("--seed", o.seed, "Seed of the game's randomness")->capture_default_str();
    // Both ends of the range are accepted; zero and negative steps are refused here, before the
    // value becomes the engine's fixed step.
    app.add_option("--dt", o.dt, "Fixed time step of headless runs, in seconds")
        ->check(CLI::Range(0.0001, 1.0))
        ->capture_default_str();
    app.add_flag("--headless", o.headless, "Run the game without a window");
    app.add_option("--echo-url", o.echoUrl, "Address that the connectivity probe sends its HEAD request to");
}

}  // namespace

int RunProgram(int argc, char** argv) {
    CommandLine c;
    CLI::App app{"A dress-up runway battle game.", "dressup"};
    // Global flags may also follow the command: `dressup drive --seed 3`.
    app.fallthrough();
    // Zero lets a bare `dressup` through to play. Subcommands copy the fallthrough setting when
    // they are added, so that call has to stay above them.
    app.require_subcommand(0, 1);
    AddGlobalFlags(app, c.options);

    CLI::App* play = app.add_subcommand("play", "Play the game (the default command)");

    CLI::App* drive = app.add_subcommand(
        "drive", "Automation driver: one command per line on standard input, one JSON line per answer");
    drive->add_flag("--window", c.driveWindow, "Show the scenes in a window while driving (desktop build)");

    CLI::App* simulate = app.add_subcommand("simulate", "Play N whole matches headless and print a table");
    simulate->add_option("N", c.simulateCount, "Number of matches")->required()->check(CLI::Range(1LL, 1000000LL));
    // Fills the same field as the global flag, because RunSimulate takes the seed from the options
    // and not from its words.
    simulate->add_option("--seed", c.options.seed, "Seed of the game's randomness");
    simulate->add_option("--policy", c.policy, "The simulated player's picks")
        ->check(CLI::IsMember({"best", "random", "worst", "idle"}))
        ->capture_default_str();

    CLI::App* check = app.add_subcommand("check-content", "Check a content folder; exit non-zero on the first fault");
    check->add_option("DIR", c.contentToCheck, "Content folder (default: --content, or assets/data)");

    CLI::App* bench = app.add_subcommand("bench", "Measure start-up, frames and memory (see dressup bench --help)");
    // The bench command parses its own words, --help included.
    bench->allow_extras();
    // Parsing stops at the first word bench does not know, and the rest is kept for remaining().
    // So `dressup bench --seed 3` hands both words to RunBench, while `dressup --seed 3 bench`
    // sets the global seed.
    bench->prefix_command();
    bench->fallthrough(false);
    bench->set_help_flag();

    // Set last: subcommands inherit a footer set before they are made.
    app.footer(
        "Commands and their own flags (global flags may come before or after the command):\n"
        "  dressup [play]                 play the game (the default when no command is given)\n"
        "  dressup drive [--window]       automation driver; send `help` for its commands\n"
        "  dressup simulate N [--seed S] [--policy best|random|worst|idle|player]\n"
        "  dressup check-content [DIR]\n"
        "  dressup bench ...              see `dressup bench --help`\n"
        "`dressup COMMAND --help` describes a command.");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for help also arrives as an exception: exit prints the text and returns 0,
        // while a real error gives a non-zero code.
        return app.exit(e);
    }

    const GlobalOptions& o = c.options;
    if (*drive) return RunDrive(o, c.driveWindow ? std::vector<std::string>{"--window"} : std::vector<std::string>{});
    // The count goes first because RunSimulate reads it from args[0]: `simulate 50 --policy worst`
    // becomes "50", "--policy", "worst".
    if (*simulate) return RunSimulate(o, {std::to_string(c.simulateCount), "--policy", c.policy});
    if (*check)
        return RunCheckContent(
            o, c.contentToCheck.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.contentToCheck});
    if (*bench) return RunBench(o, bench->remaining());
    (void)play;
    return RunPlay(o, {});
}

}  // namespace dressup
