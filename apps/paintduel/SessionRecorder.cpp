/*
 * Writes each frame's input step as a script line, holding back frames without input as a count
 * until something else has to be written. Open() creates the file, WriteHeader() belongs before
 * the first Frame(), and Close() writes the remaining count. The delta time last written is kept,
 * so a dt line appears only on a change.
 */
#include "apps/paintduel/SessionRecorder.h"

#include <cerrno>
#include <cstring>

namespace pd {

std::unique_ptr<SessionRecorder> SessionRecorder::Open(const std::string& path, std::string* error) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        if (error) *error = "cannot write \"" + path + "\": " + std::strerror(errno);
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique.
    std::unique_ptr<SessionRecorder> r(new SessionRecorder());
    r->_path = path;
    r->_file = f;
    return r;
}

SessionRecorder::~SessionRecorder() { Close(); }

void SessionRecorder::WriteHeader(uint64_t seed, int width, int height, const std::string& prefsCopy) {
    if (!_file) return;
    const std::string prefs = prefsCopy.empty() ? "a new preferences file" : "a copy of " + prefsCopy;
    std::fprintf(_file,
                 "# paintduel recording: seed %llu, screen %dx%d\n"
                 "# replay (with %s, the same --content and --remote-config):\n"
                 "#   paintduel --headless --seed %llu --screen %dx%d --prefs PREFS --script %s\n",
                 static_cast<unsigned long long>(seed), width, height, prefs.c_str(),
                 static_cast<unsigned long long>(seed), width, height, _path.c_str());
}

// Expects an open file; the callers check that first.
void SessionRecorder::FlushIdle() {
    if (_idle > 0) std::fprintf(_file, "frames %ld\n", _idle);
    _idle = 0;
}

void SessionRecorder::Frame(float dt, const LiveStep& step) {
    if (!_file) return;
    ++_frames;
    // _dt starts at 0, so the first frame with a real delta time writes a dt line.
    if (dt != _dt) {
        // The pending frames ran at the old delta time, so they must come before the dt line.
        // After 12 idle frames, a frame with a new delta time writes "frames 12" and then "dt".
        FlushIdle();
        std::fprintf(_file, "dt %.9g\n", static_cast<double>(dt));
        _dt = dt;
    }
    if (step.kind == LiveStep::Kind::None) {
        ++_idle;
        return;
    }
    FlushIdle();
    const double x = step.position.x, y = step.position.y;
    switch (step.kind) {
        case LiveStep::Kind::Down:
            std::fprintf(_file, "down %.9g %.9g\n", x, y);
            break;
        case LiveStep::Kind::Move:
            std::fprintf(_file, "move %.9g %.9g\n", x, y);
            break;
        case LiveStep::Kind::Up:
            // No position is needed: on replay the pointer is released at its last point, and
            // LiveInput moves it there first.
            std::fprintf(_file, "up\n");
            break;
        case LiveStep::Kind::Key:
            std::fprintf(_file, "key %s\n", std::string(KeyCodeName(step.key)).c_str());
            break;
        case LiveStep::Kind::None:
            break;
    }
    // A second of play at most is lost if the process dies.
    if (_frames % 60 == 0) std::fflush(_file);
}

void SessionRecorder::Close() {
    if (!_file) return;
    FlushIdle();
    std::fclose(_file);
    // The null pointer turns later calls, including the destructor's Close(), into no-ops.
    _file = nullptr;
}

}  // namespace pd
