#pragma once
// What one frame of the GL renderer did.

namespace pd {

struct RenderStats {
    int drawCalls = 0;      ///< every glDraw* call of the frame
    int shadowCasters = 0;  ///< surfaces drawn into the shadow map
    int surfaces = 0;       ///< surfaces drawn in the scene (one per submesh)
    int particles = 0;      ///< particle sprites
    int uiElements = 0;     ///< UI images and labels drawn
};

}  // namespace pd
