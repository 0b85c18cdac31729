#pragma once
// The log of the web build: information lines go to console.log, warnings
// to console.warn and errors to console.error, each with the level's prefix
// as on the desktop ("[warning] ...").

#include "engine/app/Log.h"

namespace pd {

class ConsoleLogSink : public LogSink {
public:
    void Write(LogLevel level, std::string_view message) override;
};

}  // namespace pd
