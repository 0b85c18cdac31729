#pragma once
// The shader sources of the GL backend (GLSL ES 3.00).
//
//   Surface  meshes: vertex colour × material colour × main texture; lit
//            surfaces get a wrapped key light with a soft shadow (shadow
//            map, one hardware-filtered tap), a sky/ground ambient term, a
//            gloss highlight by smoothness and a faint rim
//   Depth    the shadow map's depth pass
//   Overlay  everything flat: UI rounded rectangles with anti-aliased edges
//            and soft shadows, sprites, signed-distance-field text (also for
//            labels in the 3D scene), particles

namespace pd::glsl {

/// Attribute locations of mesh vertices (GlMeshCache).
enum MeshAttribute { kPosition = 0, kNormal = 1, kUv = 2, kColor = 3 };
/// Attribute locations of overlay vertices (GlOverlayBatch).
enum OverlayAttribute {
    kOverlayPosition = 0,
    kOverlayUv = 1,
    kOverlayColor = 2,
    kOverlayShape = 3,
    kOverlayParams = 4
};
/// Overlay modes (the third parameter of an overlay vertex).
enum OverlayMode { kModeShape = 0, kModeText = 1, kModeFlat = 2 };

extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kOverlayVertex;
extern const char* const kOverlayFragment;

}  // namespace pd::glsl
