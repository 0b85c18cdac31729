#pragma once
// Writes the live input of a windowed session as an input script (--record)
// that replays it headless, frame for frame:
//
//   # paintduel recording: seed 42, screen 450x800
//   # replay: paintduel --headless --seed 42 --screen 450x800 --prefs COPY --script FILE
//   dt 0.0166670009
//   frames 12
//   down 212.5 163
//   dt 0.0166549999
//   move 214 170
//   ...
//
// Every frame is one line (or part of a "frames N" run of frames without
// input); a "dt" line comes before each frame whose delta time differs from
// the previous one. Numbers are written with 9 significant digits, which
// reads back as exactly the same float. The steps are those LiveInput gave
// the game (at most one per frame), so the replay sees what the game saw.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "apps/paintduel/LiveInput.h"

namespace pd {

class SessionRecorder {
public:
    /// Creates (or truncates) `path`; nullptr with `*error` when it cannot.
    static std::unique_ptr<SessionRecorder> Open(const std::string& path, std::string* error);
    ~SessionRecorder();
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    /// The comment block at the top; `prefsCopy` is the file that holds the
    /// preferences as they were at the start (empty: there were none).
    void WriteHeader(uint64_t seed, int width, int height, const std::string& prefsCopy);
    /// One frame of `dt` seconds with its input step.
    void Frame(float dt, const LiveStep& step);
    /// Writes what is pending and closes the file; also done by the destructor.
    void Close();

    const std::string& path() const { return _path; }
    long frames() const { return _frames; }

private:
    SessionRecorder() = default;
    void FlushIdle();

    std::string _path;
    std::FILE* _file = nullptr;
    float _dt = 0;
    long _idle = 0;  // frames without input not yet written
    long _frames = 0;
};

}  // namespace pd
