#pragma once
// The platform log: information, warning and error lines, sent to every
// registered sink. Diagnostic texts are written word for word as given.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace pd {

enum class LogLevel { Info, Warning, Error };

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

/// Writes "[info] ...", "[warning] ...", "[error] ..." lines to stderr.
class StderrLogSink : public LogSink {
public:
    explicit StderrLogSink(LogLevel minimum = LogLevel::Info) : _minimum(minimum) {}
    void Write(LogLevel level, std::string_view message) override;

private:
    LogLevel _minimum;
};

/// Appends the same lines to a file (flushed per line).
class FileLogSink : public LogSink {
public:
    explicit FileLogSink(const std::string& path);
    ~FileLogSink() override;
    bool ok() const { return _file != nullptr; }
    void Write(LogLevel level, std::string_view message) override;

private:
    std::FILE* _file = nullptr;
};

/// Keeps every line in memory, for tests.
class CaptureLogSink : public LogSink {
public:
    struct Entry {
        LogLevel level;
        std::string message;
    };
    void Write(LogLevel level, std::string_view message) override { entries.push_back({level, std::string(message)}); }
    /// Number of lines at `level` that contain `fragment`.
    int Count(LogLevel level, std::string_view fragment = {}) const;
    void Clear() { entries.clear(); }
    std::vector<Entry> entries;
};

class Log {
public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    /// Sinks are not owned; remove them before they die.
    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);

    static const char* LevelPrefix(LogLevel level);

private:
    static inline std::vector<LogSink*> _sinks;
};

/// Adds a sink for the lifetime of this object.
class ScopedLogSink {
public:
    explicit ScopedLogSink(LogSink& s) : _sink(&s) { Log::AddSink(_sink); }
    ~ScopedLogSink() { Log::RemoveSink(_sink); }
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    LogSink* _sink;
};

}  // namespace pd
