#pragma once
// Logging shorthand: one log line of information, warning or error level.
#include <string_view>

class DebugHelper {
public:
    DebugHelper() = delete;
    static void Debug(std::string_view logMsg);
    static void Warning(std::string_view logMsg);
    static void Error(std::string_view logMsg);
};
