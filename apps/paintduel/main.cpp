// paintduel: the game's executable. Parses the command line, then runs the
// game in a window, or headless with --headless.

#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "apps/paintduel/CommandLine.h"
#include "apps/paintduel/DesktopRunner.h"
#include "apps/paintduel/HeadlessRunner.h"
#include "apps/paintduel/OffscreenScreenshots.h"

int main(int argc, char** argv) {
    const pd::CommandLine::Result parsed = pd::CommandLine::Parse(argc, argv);
    if (parsed.action == pd::CommandLine::Result::Action::Exit) {
        const std::string text = pd::CommandLine::ExitMessage(parsed);
        std::fputs(text.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    try {
        if (!parsed.options.headless) return pd::RunDesktop(parsed.options);
        pd::HeadlessRunner runner(parsed.options);
        // Made lazily: a run without screenshots never creates a GL context.
        pd::OffscreenScreenshots screenshots(parsed.options.contentDir);
        runner.SetScreenshotHook([&screenshots](const std::string& path) { return screenshots.Save(path); });
        return runner.Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "paintduel: unexpected error: %s\n", e.what());
        return 1;
    } catch (...) {
        std::fprintf(stderr, "paintduel: unexpected error\n");
        return 1;
    }
}
