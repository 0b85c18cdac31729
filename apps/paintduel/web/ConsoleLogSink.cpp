/*
 * Puts the level's prefix before each message and hands the line to the browser console, with 2
 * for errors, 1 for warnings and 0 for the rest.
 */
#include "apps/paintduel/web/ConsoleLogSink.h"

#include <emscripten.h>

#include <string>

namespace pd {

namespace {

// clang-format off
EM_JS(void, pd_console_write, (int level, const char* text), {
    var line = UTF8ToString(text);
    if (level == 2)
        console.error(line);
    else if (level == 1)
        console.warn(line);
    else
        console.log(line);
});
// clang-format on

}  // namespace

void ConsoleLogSink::Write(LogLevel level, std::string_view message) {
    // A string_view need not end in a zero byte, which UTF8ToString looks for, hence the copy.
    const std::string line = std::string(Log::LevelPrefix(level)) + std::string(message);
    pd_console_write(level == LogLevel::Error ? 2 : level == LogLevel::Warning ? 1 : 0, line.c_str());
}

}  // namespace pd
