#pragma once
// Writes the channel trace of a run: one JSON line per raise,
//   {"frame":120,"t":2.0,"channel":"StagesController.StageFinished","args":[0,true]}
// with "object":"<name>" after "channel" when the channel belongs to one
// object (a window's Opened and Closed). "frame" is Time::frameCount() and
// "t" is Time::time() at the raise. The sounds and haptic pulses of a run
// (PlaybackTrace.h) come in lines of the same form.
//
// Lines are buffered and written in blocks of about 64 KiB, on Flush() and
// when the sink is destroyed. For ends that skip destructors, the runner
// installs EmergencyFlushOnCrash(): a fatal signal (abort, segmentation fault,
// …) writes the buffered lines with write(2) before the signal goes on to
// its previous handler.

#include <signal.h>

#include <string>
#include <string_view>

#include "engine/core/ChannelTrace.h"

namespace pd {

class TraceFileSink : public ChannelTraceSink {
public:
    /// Opens (truncates) `path`; check ok() before use.
    explicit TraceFileSink(const std::string& path);
    ~TraceFileSink() override;
    TraceFileSink(const TraceFileSink&) = delete;
    TraceFileSink& operator=(const TraceFileSink&) = delete;

    bool ok() const { return _fd >= 0; }
    /// The reason the file could not be opened (empty when ok()).
    const std::string& error() const { return _error; }
    const std::string& path() const { return _path; }

    void Write(const ChannelBase& channel, std::string_view argsJson) override;
    /// One line of that form for something other than a channel raise:
    /// `name` in "channel", `argsJson` (a JSON array) in "args".
    void WriteLine(std::string_view name, std::string_view argsJson, const GameObject* owner = nullptr);
    /// Writes the buffered lines to the file.
    void Flush();

    /// One trace line without its newline.
    static std::string FormatLine(long frame, float time, const ChannelBase& channel, std::string_view argsJson);

    /// Installs handlers for fatal signals that write this sink's buffer
    /// before chaining to the handlers installed before (once per process;
    /// the last sink constructed is the one flushed).
    static void EmergencyFlushOnCrash();

private:
    static void AppendLine(std::string& out, long frame, float time, std::string_view name, const GameObject* owner,
                           std::string_view argsJson);
    static void OnFatalSignal(int signal, siginfo_t* info, void* context);

    std::string _path;
    std::string _error;
    int _fd = -1;
    std::string _buffer;
    static inline TraceFileSink* _current = nullptr;
};

}  // namespace pd
