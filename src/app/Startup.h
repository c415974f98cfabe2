#pragma once
// Start-up shared by the program's commands: log settings, the preference store on the data
// folder, the app service, the game content and the scene registry.
#include "app/Commands.h"
#include "platform/Engine.h"

namespace dressup {

// The engine's fixed step and seed from the command line.
engine::EngineOptions MakeEngineOptions(const GlobalOptions& options);

// Installs everything a command needs on this engine: the headless app service (a windowed
// frontend installs its own afterwards), the preference file of the data folder, the echo
// address, the game content (--content or the shipped folder); then registers the scenes.
// Returns false, after writing the fault to standard error, when the content is faulty:
// the command then exits with status 1.
bool Boot(engine::Engine& engine, const GlobalOptions& options);

}  // namespace dressup
