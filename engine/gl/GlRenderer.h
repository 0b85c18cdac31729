#pragma once
// Draws the render model of a scene with OpenGL ES 3.0 (portable to WebGL 2).
//
// One frame, into the framebuffer bound by the caller:
//   1. the 3D scene through Camera::main(), cleared to its background:
//      shadow map of the key light (the first active directional Light),
//      opaque surfaces (Renderer and SkinnedMeshRenderer, blend shapes
//      applied), transparent surfaces back to front, particles as
//      camera-facing sprites, world-space labels
//   2. the UI of every root Canvas on top, in UiTree order: images (rounded
//      corners, soft shadows under rounded ones, pressed controls pushed in),
//      labels and the focused input field's caret
// Without a camera the frame is only cleared; without a text mesher labels
// are skipped.
//
// Costs: every frame walks the scene once for renderers, particles and
// labels. Meshes upload when their version changes, textures by their dirty
// rectangle (GlMeshCache, GlTextureCache).
//
// Construct and use it only while a GL context is current on this thread;
// destroy it before the context goes.

#include <memory>

#include "engine/gl/GlMeshCache.h"
#include "engine/gl/GlOverlayBatch.h"
#include "engine/gl/GlProgram.h"
#include "engine/gl/GlScenePass.h"
#include "engine/gl/GlTextureCache.h"
#include "engine/gl/GlUiPass.h"
#include "engine/gl/RenderStats.h"

namespace pd {

class Scene;
class TextMesher;

class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// False when the shaders did not build (logged); Render then only clears.
    bool ok() const { return _ok; }

    /// Not owned; nullptr draws no text.
    void SetTextMesher(TextMesher* mesher) { _text = mesher; }

    /// Draws `scene` into the bound framebuffer of width × height pixels.
    void Render(const Scene& scene, int width, int height);

    /// Counts of the last Render().
    const RenderStats& stats() const { return _stats; }
    const GlTextureCache& textures() const { return _textures; }
    const GlMeshCache& meshes() const { return _meshes; }

private:
    bool _ok = false;
    TextMesher* _text = nullptr;
    long _frame = 0;
    RenderStats _stats;
    GlMeshCache _meshes;
    GlTextureCache _textures;
    GlOverlayBatch _overlay;
    GlProgram _overlayProgram;
    GlScenePass _scenePass;
    GlUiPass _uiPass;
};

}  // namespace pd
