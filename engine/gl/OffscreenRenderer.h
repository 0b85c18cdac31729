#pragma once
// Frames of a scene without a window: an EGL offscreen context, a
// multisampled framebuffer and the GL renderer, created together.
//
//   std::string why;
//   auto offscreen = OffscreenRenderer::Create(&why);   // nullptr: no EGL driver
//   offscreen->Render(scene, 720, 1280);
//   offscreen->ReadPixels(pixels);                        // RGBA8, bottom row first

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gl/EglOffscreenContext.h"
#include "engine/gl/GlRenderTarget.h"
#include "engine/gl/GlRenderer.h"

namespace pd {

class OffscreenRenderer {
public:
    /// nullptr when no context can be made; `*error` says why in one line.
    /// `samples`: multisampling asked for (the driver may give less);
    /// −1 takes PreferredSamples() of the driver.
    static std::unique_ptr<OffscreenRenderer> Create(std::string* error, int samples = -1);
    ~OffscreenRenderer();

    /// Draws one frame of width × height pixels. False when the framebuffer
    /// of that size cannot be made.
    bool Render(const Scene& scene, int width, int height);
    /// The last frame: RGBA8, bottom row first.
    void ReadPixels(std::vector<uint8_t>& out) const { _target.ReadPixels(out); }
    /// Waits until the GPU has finished the frame.
    void Finish() const;

    GlRenderer& renderer() { return *_renderer; }
    const EglOffscreenContext& context() const { return *_context; }
    int samples() const { return _target.samples(); }

private:
    OffscreenRenderer() = default;

    // Declared in the order they are made; destroyed the other way round.
    std::unique_ptr<EglOffscreenContext> _context;
    std::unique_ptr<GlRenderer> _renderer;
    GlRenderTarget _target;
    int _samplesWanted = 0;
};

}  // namespace pd
