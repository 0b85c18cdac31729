/*
 * Renders the active scene into an offscreen framebuffer, reads its pixels back and passes them to
 * the PNG writer. The renderer and the font are kept between calls, and so is the outcome of a
 * failed creation, so that attempt is not repeated. The later failures (no scene, no framebuffer,
 * no file) leave the renderer in place, and the next call tries again.
 */
#include "apps/paintduel/OffscreenScreenshots.h"

#include <vector>

#include "apps/paintduel/GameFont.h"
#include "apps/paintduel/PngFile.h"
#include "engine/app/Log.h"
#include "engine/app/SceneManager.h"
#include "engine/app/Screen.h"

namespace pd {

namespace {
constexpr int kScreenshotSamples = 4;
}  // namespace

OffscreenScreenshots::~OffscreenScreenshots() = default;

bool OffscreenScreenshots::Save(const std::string& path) {
    if (_unavailable) return false;
    if (!_offscreen) {
        std::string why;
        // Screenshots are single frames: always anti-aliased, whatever the driver.
        _offscreen = OffscreenRenderer::Create(&why, kScreenshotSamples);
        if (!_offscreen) {
            _unavailable = true;
            Log::Warning("screenshot " + path + ": no offscreen renderer (" + why + "); no screenshots in this run");
            return false;
        }
        Log::Info("paintduel: offscreen renderer: " + _offscreen->context().description());
        _text = LoadGameFont(_contentDir);
        // The renderer gets a bare pointer, so the font must outlive it: _text is declared before
        // _offscreen in the class and is therefore destroyed after it.
        _offscreen->renderer().SetTextMesher(_text.get());
    }
    const Scene* scene = SceneManager::activeScene();
    if (!scene) {
        Log::Warning("screenshot " + path + ": no scene is open; not written");
        return false;
    }
    const int w = Screen::width(), h = Screen::height();
    if (!_offscreen->Render(*scene, w, h)) {
        Log::Warning("screenshot " + path + ": no " + std::to_string(w) + "x" + std::to_string(h) +
                     " framebuffer; not written");
        return false;
    }
    std::vector<uint8_t> pixels;
    _offscreen->ReadPixels(pixels);
    std::string error;
    if (!WritePngFile(path, w, h, pixels.data(), &error)) {
        // The writer's error text already begins with the path.
        Log::Warning("screenshot " + error);
        return false;
    }
    return true;
}

}  // namespace pd
