/*
 * Formats trace lines as JSON and collects them in a memory buffer that goes to the file when it
 * reaches 64 KiB, on Flush() and on destruction. The most recently made sink registers itself in
 * _current, which is how the signal handler finds a buffer to save when the process crashes. The
 * handler is installed separately, by EmergencyFlushOnCrash().
 */
#include "apps/paintduel/TraceFileSink.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "engine/app/Log.h"
#include "engine/core/Channel.h"
#include "engine/scene/GameObject.h"
#include "engine/text/PrintableText.h"
#include "engine/time/Time.h"

namespace pd {

namespace {

constexpr size_t kFlushSize = 64 * 1024;
constexpr int kFatalSignals[] = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};
// The handlers that were installed before ours, at the same index as their signal in
// kFatalSignals.
struct sigaction g_previous[sizeof kFatalSignals / sizeof kFatalSignals[0]];

/// Writes all of [data, data + size) to fd; async-signal-safe.
bool WriteAll(int fd, const char* data, size_t size) {
    // write() may accept only part of the data, so the loop carries on from where it stopped; a
    // call interrupted by a signal is repeated.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

TraceFileSink::TraceFileSink(const std::string& path) : _path(path) {
    _fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (_fd < 0) _error = "cannot write the trace " + QuotedText(path) + ": " + std::strerror(errno);
    // A line is appended before the size is checked, so the buffer can pass the flush size; the
    // extra 4096 bytes let it do so without reallocating for lines up to about that length.
    _buffer.reserve(kFlushSize + 4096);
    _current = this;
}

TraceFileSink::~TraceFileSink() {
    Flush();
    // A newer sink may have taken the place, and it must stay registered.
    if (_current == this) _current = nullptr;
    if (_fd >= 0) ::close(_fd);
}

void TraceFileSink::AppendLine(std::string& out, long frame, float time, std::string_view name, const GameObject* owner,
                               std::string_view argsJson) {
    out += "{\"frame\":";
    out += std::to_string(frame);
    out += ",\"t\":";
    // Game time always shows a fraction ("2.0"), so a reader sees a time.
    const size_t timeStart = out.size();
    AppendTraceValue(out, time);
    // A whole number such as "2" becomes "2.0", while text with a point, an exponent or letters as
    // in "nan" and "inf" stays. The search begins at timeStart because the text before it, "frame"
    // for one, contains these letters too.
    if (out.find_first_of(".en", timeStart) == std::string::npos) out += ".0";
    out += ",\"channel\":";
    AppendJsonString(out, name);
    if (owner) {
        out += ",\"object\":";
        AppendJsonString(out, owner->name());
    }
    out += ",\"args\":";
    out += argsJson;
    out += '}';
}

std::string TraceFileSink::FormatLine(long frame, float time, const ChannelBase& channel, std::string_view argsJson) {
    std::string line;
    AppendLine(line, frame, time, channel.name(), channel.ownerObject(), argsJson);
    return line;
}

void TraceFileSink::Write(const ChannelBase& channel, std::string_view argsJson) {
    WriteLine(channel.name(), argsJson, channel.ownerObject());
}

void TraceFileSink::WriteLine(std::string_view name, std::string_view argsJson, const GameObject* owner) {
    AppendLine(_buffer, Time::frameCount(), Time::time(), name, owner, argsJson);
    _buffer += '\n';
    if (_buffer.size() >= kFlushSize) Flush();
}

void TraceFileSink::Flush() {
    if (_fd < 0 || _buffer.empty()) return;
    if (!WriteAll(_fd, _buffer.data(), _buffer.size()))
        Log::Error("cannot write the trace " + QuotedText(_path) + ": " + std::strerror(errno));
    // Emptied after a failed write as well, so the buffer cannot grow without end on a broken
    // file; those lines are lost.
    _buffer.clear();
}

void TraceFileSink::OnFatalSignal(int signal, siginfo_t* info, void*) {
    // Only async-signal-safe calls here: write(2) of the buffer as it is.
    if (TraceFileSink* sink = _current; sink && sink->_fd >= 0 && !sink->_buffer.empty()) {
        WriteAll(sink->_fd, sink->_buffer.data(), sink->_buffer.size());
        sink->_buffer.clear();
    }
    // Hand the signal on to the previous handler. A fault raised by the
    // kernel re-executes the faulting instruction on return and reaches that
    // handler with its real context; a sent signal (abort, kill) is re-raised.
    for (size_t i = 0; i < sizeof kFatalSignals / sizeof kFatalSignals[0]; ++i)
        if (kFatalSignals[i] == signal) ::sigaction(signal, &g_previous[i], nullptr);
    // Codes of 0 or below mark a signal sent by a process, which would not recur by itself. The
    // signal is blocked while its handler runs, so the raised one is delivered to the previous
    // handler after this function returns.
    if (!info || info->si_code <= 0) ::raise(signal);
}

void TraceFileSink::EmergencyFlushOnCrash() {
    static bool installed = false;
    // A second installation would store our own handler in g_previous, and handing a signal on
    // would lead back here.
    if (installed) return;
    installed = true;
    struct sigaction action {};
    action.sa_sigaction = &TraceFileSink::OnFatalSignal;
    sigemptyset(&action.sa_mask);
    // Selects the three-argument handler form, which supplies the siginfo_t that OnFatalSignal
    // reads.
    action.sa_flags = SA_SIGINFO;
    for (size_t i = 0; i < sizeof kFatalSignals / sizeof kFatalSignals[0]; ++i)
        ::sigaction(kFatalSignals[i], &action, &g_previous[i]);
}

}  // namespace pd
