#pragma once
// The windowed run of the game: a resizable portrait window (450 × 800
// unless --screen says otherwise) with an OpenGL ES 3.0 context, the live
// mouse and keyboard as input, vsync at the target frame rate (60).
//
// Around the frames of HeadlessRunner (the same start-up, script, trace and
// exit rules) it adds, per frame: window events into LiveInput, the
// measured delta time (capped by Time), drawing with GlRenderer, and F12
// writing "paintduel-<date>-<time>.png" to the working folder. Escape is the
// back key. While the window is iconified no frame runs: ticks, timers and
// music stand still (the OpenAL device is paused), the publisher SDK's
// pause-game-music event is raised with true (and with false when the
// window comes back), and the clock does not count the pause. With --script
// the window shows the scripted run at the script's fixed delta time.
// --record writes the live input as an input script (SessionRecorder) and
// copies the preferences file as it was at the start next to it
// (FILE.prefs.json); the window is not resizable while recording, so the
// replay's screen matches.
//
// Without a display it prints one line suggesting --headless and returns 1.

#include "apps/paintduel/RunOptions.h"

namespace pd {

/// Runs the game in a window until it ends; returns the exit code.
int RunDesktop(const RunOptions& options);

}  // namespace pd
