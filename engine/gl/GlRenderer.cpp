/*
 * Drives one frame as two passes, the 3D scene and then the UI, which share the mesh and texture
 * caches, overlay batch and overlay program through a GlFrame built anew for each call.
 */
#include "engine/gl/GlRenderer.h"

#include "engine/gl/GlShaders.h"
#include "engine/scene/Scene.h"

namespace pd {

namespace {
// Frames a mesh or texture stays on the GPU after its last use.
constexpr long kCacheMaxAge = 300;
}  // namespace

GlRenderer::GlRenderer() {
    _ok = _overlayProgram.Build("overlay", glsl::kOverlayVertex, glsl::kOverlayFragment) && _scenePass.Init();
    if (_ok) {
        glUseProgram(_overlayProgram.id());
        glUniform1i(_overlayProgram.Uniform("u_texture"), 0);
        glUseProgram(0);
    }
}

GlRenderer::~GlRenderer() { _scenePass.Release(_meshes); }

void GlRenderer::Render(const Scene& scene, int width, int height) {
    ++_frame;
    _stats = {};
    glViewport(0, 0, width, height);
    GlFrame frame{_meshes, _textures, _overlay, _overlayProgram, _text, _frame, width, height, _stats};
    _scenePass.Draw(scene, frame);
    if (_ok) _uiPass.Draw(scene, frame);
    // Eviction runs on every 60th frame only, so an unused entry may outlive kCacheMaxAge by up to
    // 59 frames.
    if (_frame % 60 == 0) {
        _meshes.Evict(_frame, kCacheMaxAge);
        _textures.Evict(_frame, kCacheMaxAge);
    }
}

}  // namespace pd
