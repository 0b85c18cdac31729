/*
 * Passes each log line to the registered sinks in turn, synchronously and in the order they were
 * added.
 */
#include "engine/app/Log.h"

#include <algorithm>
#include <cstdio>

namespace pd {

const char* Log::LevelPrefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "[info] ";
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
    }
    return "";
}

void Log::Write(LogLevel level, std::string_view message) {
    for (LogSink* s : _sinks) s->Write(level, message);
}

void Log::AddSink(LogSink* sink) { _sinks.push_back(sink); }

void Log::RemoveSink(LogSink* sink) { _sinks.erase(std::remove(_sinks.begin(), _sinks.end(), sink), _sinks.end()); }

void StderrLogSink::Write(LogLevel level, std::string_view message) {
    // Relies on the enum running from Info up to Error: a Warning minimum drops Info only.
    if (static_cast<int>(level) < static_cast<int>(_minimum)) return;
    // The explicit length is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "%s%.*s\n", Log::LevelPrefix(level), static_cast<int>(message.size()), message.data());
}

// Mode "w" empties an existing file; a failed open leaves null, and Write then does nothing.
FileLogSink::FileLogSink(const std::string& path) : _file(std::fopen(path.c_str(), "w")) {}

FileLogSink::~FileLogSink() {
    if (_file) std::fclose(_file);
}

void FileLogSink::Write(LogLevel level, std::string_view message) {
    if (!_file) return;
    std::fprintf(_file, "%s%.*s\n", Log::LevelPrefix(level), static_cast<int>(message.size()), message.data());
    std::fflush(_file);
}

int CaptureLogSink::Count(LogLevel level, std::string_view fragment) const {
    // An empty fragment is found in every message, so it counts all lines of the level.
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const Entry& e) {
        return e.level == level && e.message.find(fragment) != std::string::npos;
    }));
}

}  // namespace pd
