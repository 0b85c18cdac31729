/*
 * Owns two framebuffers of equal size: one to draw into, with colour and depth and possibly
 * several samples per pixel, and a single-sample one to read from. Resize creates both, Bind
 * directs drawing to the first, and ReadPixels copies the first into the second and from there to
 * memory. ReadPixels, BlitToWindow and a Resize that rebuilds end with framebuffer 0 bound, so
 * Bind must come before any further drawing.
 */
#include "engine/gl/GlRenderTarget.h"

#include <algorithm>

namespace pd {

GlRenderTarget::~GlRenderTarget() { Release(); }

// GL ignores zero names when deleting, so this also works on an empty or half-built target.
// Clearing the size and names makes the next Resize build afresh.
void GlRenderTarget::Release() {
    const GLuint fbos[] = {_drawFbo, _resolveFbo};
    const GLuint rbs[] = {_color, _depth, _resolveColor};
    glDeleteFramebuffers(2, fbos);
    glDeleteRenderbuffers(3, rbs);
    _drawFbo = _resolveFbo = _color = _depth = _resolveColor = 0;
    _width = _height = _samples = 0;
}

bool GlRenderTarget::Resize(int width, int height, int samples) {
    if (width == _width && height == _height && _drawFbo) return true;
    Release();
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // The request is limited to what the driver supports, and a single sample counts as none: with
    // a maximum of 4, asking for 8 gives 4 and asking for 1 gives 0.
    _samples = std::clamp(samples, 0, static_cast<int>(maxSamples));
    if (_samples < 2) _samples = 0;
    _width = width;
    _height = height;

    glGenRenderbuffers(1, &_color);
    glBindRenderbuffer(GL_RENDERBUFFER, _color);
    // With 0 samples this allocates ordinary storage, so one path serves both cases. Colour and
    // depth need the same sample count, or the framebuffer is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _samples, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &_drawFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _drawFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;

    glGenRenderbuffers(1, &_resolveColor);
    glBindRenderbuffer(GL_RENDERBUFFER, _resolveColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &_resolveFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolveFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _resolveColor);
    ok = ok && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) Release();
    return ok;
}

void GlRenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _drawFbo);
    glViewport(0, 0, _width, _height);
}

void GlRenderTarget::ReadPixels(std::vector<uint8_t>& out) const {
    // After Release the size is 0 × 0, so `out` ends up empty.
    out.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4, 0);
    if (!_drawFbo) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _drawFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolveFbo);
    // glReadPixels cannot read a multisampled framebuffer, so the blit first merges the samples.
    // For a multisampled source, ES 3 requires identical rectangles and matching colour formats,
    // which is why both colour buffers are GL_RGBA8.
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolveFbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // Rows arrive bottom first. At four bytes per pixel each row is already a multiple of 4 long,
    // so the pack alignment adds no padding.
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Copies pixel for pixel from the lower-left corner without scaling, merging samples on the way,
// so the second framebuffer is not needed here.
void GlRenderTarget::BlitToWindow() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _drawFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace pd
