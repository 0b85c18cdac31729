#pragma once
// An offscreen frame to draw into: colour (RGBA8) and depth, multisampled
// where the driver allows, resolved into a plain framebuffer to be read.

#include <cstdint>
#include <vector>

#include "engine/gl/Gl.h"

namespace pd {

class GlRenderTarget {
public:
    GlRenderTarget() = default;
    ~GlRenderTarget();
    GlRenderTarget(const GlRenderTarget&) = delete;
    GlRenderTarget& operator=(const GlRenderTarget&) = delete;

    /// (Re)creates the buffers for width × height pixels with up to
    /// `samples` samples (clamped to what the driver offers; 0 or 1: none).
    /// False when the driver refuses the framebuffer.
    bool Resize(int width, int height, int samples);
    /// Makes it the draw framebuffer, with the viewport set to its size.
    void Bind() const;
    /// Resolves the samples and reads the frame: RGBA8, bottom row first,
    /// 4 × width × height bytes.
    void ReadPixels(std::vector<uint8_t>& out) const;
    /// Resolves the samples into the window's framebuffer (same size).
    void BlitToWindow() const;

    int width() const { return _width; }
    int height() const { return _height; }
    int samples() const { return _samples; }

private:
    void Release();

    int _width = 0, _height = 0, _samples = 0;
    GLuint _drawFbo = 0, _color = 0, _depth = 0;
    GLuint _resolveFbo = 0, _resolveColor = 0;
};

}  // namespace pd
