/*
 * Forwards each message unchanged to the engine log; the method called decides only the level.
 */
#include "persistence/DebugHelper.h"

#include "platform/Log.h"

// clang-format off
void DebugHelper::Debug(std::string_view logMsg) { engine::Log::Info(logMsg); }
void DebugHelper::Warning(std::string_view logMsg) { engine::Log::Warning(logMsg); }
void DebugHelper::Error(std::string_view logMsg) { engine::Log::Error(logMsg); }
// clang-format on
