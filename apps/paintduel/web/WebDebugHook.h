#pragma once
// A small read-only window into the running game for the browser tests and
// for a developer at the browser console, installed as window.paintduel:
//
//   paintduel.state()      {"frame": 812, "time": 13.5, "openWindows": ["GameplayWindow"],
//                           "canvas": {"width": 1170, "height": 2532, "cssWidth": 390,
//                           "cssHeight": 844}, "audio": "running", "hidden": false,
//                           "mainMs": 420.5, "bootedMs": 560.3, "firstFrameMs": 640.2,
//                           "firstMenuFrameMs": 655.1, "ended": false, ...}
//   paintduel.find("StartGameButton")
//                          {"x": 195, "y": 700} in CSS pixels from the canvas's
//                          top-left corner: where a tap hits the first visible
//                          UI element or 3D object of that name, as the input
//                          script's click command finds it; {"error": "..."}
//                          when none is visible.
//   paintduel.text("CurrentStageLabel")
//                          the text of the first label on or below the first
//                          active object of that name, or null.
//
// The times are milliseconds since the page's navigation started
// (performance.now()): main() began, the game booted, the first frame and
// the first with the main menu open were shown (the browser had taken the
// frame: the next animation frame began). Nothing here changes the game.

namespace pd {

class WebCanvas;

class WebDebugHook {
public:
    struct Marks {
        /// main() began (the page's data unpacked, the wasm compiled), and
        /// the game had booted (content loaded, first scene built).
        double mainMs = -1, bootedMs = -1;
        double firstFrameMs = -1, firstMenuFrameMs = -1;
        bool ended = false;
        /// Milliseconds the last frame spent in the engine's frame and in drawing.
        double tickMs = 0, drawMs = 0;
        /// GL draw calls of the last frame.
        int drawCalls = 0;
    };

    /// Installs window.paintduel for `canvas` and `marks` (not owned; they
    /// must live as long as the page).
    static void Install(const WebCanvas& canvas, const Marks& marks);

    /// A window of that object name is open in the active scene.
    static bool IsWindowOpen(const char* name);
};

}  // namespace pd
