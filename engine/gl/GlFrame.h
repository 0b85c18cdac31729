#pragma once
// What the passes of one GlRenderer frame share.

#include "engine/gl/GlMeshCache.h"
#include "engine/gl/GlOverlayBatch.h"
#include "engine/gl/GlProgram.h"
#include "engine/gl/GlTextureCache.h"
#include "engine/gl/RenderStats.h"

namespace pd {

class TextMesher;

struct GlFrame {
    GlMeshCache& meshes;
    GlTextureCache& textures;
    GlOverlayBatch& overlay;
    const GlProgram& overlayProgram;
    TextMesher* text;  ///< nullptr: no text
    long frame;
    int width, height;
    RenderStats& stats;
};

}  // namespace pd
