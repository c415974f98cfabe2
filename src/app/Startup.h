#pragma once
// Start-up shared by the program's commands: log settings, the preference store on the data
// folder, the app service, the game content and the scene registry.
#include "app/Commands.h"
#include "platform/Engine.h"

namespace dressup {

// The engine's fixed step and seed from the command line.
engine::EngineOptions MakeEngineOptions(const GlobalOptions& options);

// Installs everything a command needs on this engine, then registers the scenes. Returns
// false (after logging why) when the game cannot start, e.g. its content is broken.
bool Boot(engine::Engine& engine, const GlobalOptions& options);

}  // namespace dressup
