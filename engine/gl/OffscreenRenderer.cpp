/*
 * Ties an EGL context, a renderer and a render target together to draw scenes without a window.
 * Create makes the context first, since the renderer's GL objects need it; Render then sizes and
 * binds the target before drawing.
 */
#include "engine/gl/OffscreenRenderer.h"

#include "engine/gl/GlCapabilities.h"

namespace pd {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(std::string* error, int samples) {
    auto context = EglOffscreenContext::Create(error);
    if (!context) return nullptr;
    std::unique_ptr<OffscreenRenderer> r(new OffscreenRenderer());
    r->_context = std::move(context);
    r->_samplesWanted = samples < 0 ? PreferredSamples() : samples;
    r->_renderer = std::make_unique<GlRenderer>();
    if (!r->_renderer->ok()) {
        if (error) *error = "the renderer's shaders do not build on " + r->_context->description();
        return nullptr;
    }
    return r;
}

OffscreenRenderer::~OffscreenRenderer() {
    // The members go in reverse order, the GL objects before their context,
    // which must be current for them.
    if (_context) _context->MakeCurrent();
}

bool OffscreenRenderer::Render(const Scene& scene, int width, int height) {
    // On failure nothing is drawn.
    if (!_target.Resize(width, height, _samplesWanted)) return false;
    _target.Bind();
    _renderer->Render(scene, width, height);
    return true;
}

void OffscreenRenderer::Finish() const { glFinish(); }

}  // namespace pd
