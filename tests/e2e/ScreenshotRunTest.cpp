// Screenshots of headless runs through the real binary: written at the
// screen size where an EGL driver exists; one warning and a normal end of
// the run where none does.

#include <algorithm>

#include "engine/render/Texture2D.h"
#include "tests/e2e/E2eSupport.h"

namespace pd::e2e {
namespace {

class ScreenshotRunTest : public TempDirTest {};

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST_F(ScreenshotRunTest, WithoutAnEglDriverOneWarningAndTheRunGoesOn) {
    // glvnd finds no vendor library: as on a machine without Mesa's EGL.
    const std::string script = Write("shots.txt", "frames 5\nscreenshot " + File("a.png") + "\nframes 5\nscreenshot " +
                                                      File("b.png") + "\nframes 5\n");
    const RunResult r =
        RunPaintDuel({"--headless", "--prefs", File("prefs.json"), "--script", script, "--screenshot", File("end.png")},
                     "", {"__EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent.json"});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(Count(r.output, "[warning]"), 1u) << r.output;
    EXPECT_NE(r.output.find("no offscreen renderer"), std::string::npos) << r.output;
    for (const char* name : {"a.png", "b.png", "end.png"}) EXPECT_FALSE(std::filesystem::exists(File(name))) << name;
}

TEST_F(ScreenshotRunTest, TheLastFrameIsWrittenAtTheScreenSize) {
    const RunResult r = RunPaintDuel({"--headless", "--frames", "20", "--prefs", File("prefs.json"), "--screen",
                                      "360x640", "--screenshot", File("end.png")});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    if (r.output.find("no offscreen renderer") != std::string::npos) GTEST_SKIP() << "no EGL driver: " << r.output;
    std::string error;
    auto png = Texture2D::LoadFromFile(File("end.png"), &error);
    ASSERT_TRUE(png) << error;
    EXPECT_EQ(png->width(), 360);
    EXPECT_EQ(png->height(), 640);
}

}  // namespace
}  // namespace pd::e2e
