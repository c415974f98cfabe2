#pragma once
// The automation driver: one command line in, one JSON answer out, against a running
// engine stepped at its fixed time step. `dressup drive` feeds it standard input; tests feed
// it lines directly. Commands and answer shapes: see `BuiltinDriverCommands` in
// DriverCommands.cpp and the `help` command.
#include <string>
#include <string_view>

#include "app/DriverState.h"
#include "platform/Engine.h"

namespace dressup {

class Driver {
public:
    // Registers the built-in commands, then every extension of RegisterDriverExtensions.
    explicit Driver(engine::Engine& engine);

    // Runs one command; always answers one object with "ok" first. Blank lines and lines
    // starting with '#' are not commands: `IsCommand` tells the caller to skip them.
    DriverJson Execute(std::string_view line);
    // The same answer as a single line of JSON (no newline).
    std::string ExecuteLine(std::string_view line);
    static bool IsCommand(std::string_view line);

    bool quitRequested() const { return quit_; }
    void RequestQuit() { quit_ = true; }

    engine::Engine& engine() const { return engine_; }
    DriverExtensions& extensions() { return extensions_; }

    // ---- helpers for commands and providers
    // {"scene":name,"time":scene game seconds,"frame":frame count}, appended to `out`.
    void AddSceneFields(DriverJson& out) const;
    // The first active object with this name or path; else the first inactive one
    // (`activeOnly` false), so `get` can report it as inactive. Null when there is none.
    engine::GameObject* FindObject(std::string_view nameOrPath, bool activeOnly) const;
    // Like FindObject(name, true) but throws a DriverError that says "absent" or "hidden".
    engine::GameObject& RequireActiveObject(std::string_view nameOrPath) const;
    // Steps fixed frames until `done()` holds (checked before each frame) or `seconds` of
    // game time have been stepped; true when done.
    bool StepUntil(double seconds, const std::function<bool()>& done);

private:
    engine::Engine& engine_;
    DriverExtensions extensions_;
    bool quit_ = false;
};

// Registers the driver's own commands: DriverCommands.cpp, which calls the pointer, button
// and key commands (DriverUiCommands.cpp) and the preference, log and probe commands
// (DriverIoCommands.cpp).
void RegisterBuiltinDriverCommands(DriverExtensions& extensions);
void RegisterBuiltinUiCommands(DriverExtensions& extensions);
void RegisterBuiltinIoCommands(DriverExtensions& extensions);

// Parsing of command arguments; a bad one throws a DriverError naming the argument.
double ParseSeconds(const std::string& text, const char* what);
long long ParseInteger(const std::string& text, const char* what, long long min, long long max);
double ParseFloat(const std::string& text, const char* what);

// Rounds for display so answers read 0.1 rather than 0.10000000149011612.
double Rounded(double value, int decimals = 6);
// The class name of a component without its namespaces ("Button").
std::string ComponentTypeName(const engine::Component& component);

}  // namespace dressup
