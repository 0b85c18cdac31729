#pragma once
// Collects flat quads (UI shapes, sprites, text, particles) and draws them
// in order with as few calls as possible: consecutive quads that sample the
// same texture share one draw call. Buffers are kept between frames.

#include <cstdint>
#include <vector>

#include "engine/gl/Gl.h"
#include "engine/gl/GlShaders.h"
#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Vector.h"

namespace pd {

class GlOverlayBatch {
public:
    struct Vertex {
        float position[3];
        float uv[2];
        float color[4];
        float shape[4];   // offset from the shape's centre, half size (pixels)
        float params[3];  // corner radius, edge fall-off, mode
    };

    /// The four corners of one quad in the order bottom-left, bottom-right,
    /// top-right, top-left, with their per-corner values.
    struct Corner {
        Vec3 position;
        Vec2 uv;
        Vec2 shapeOffset;
    };

    GlOverlayBatch();
    ~GlOverlayBatch();
    GlOverlayBatch(const GlOverlayBatch&) = delete;
    GlOverlayBatch& operator=(const GlOverlayBatch&) = delete;

    /// Starts a new list (keeps capacity).
    void Begin();
    /// Adds a quad sampled from `texture`.
    void AddQuad(GLuint texture, const Corner (&corners)[4], const Color& color, Vec2 halfSize, float radius,
                 float falloff, glsl::OverlayMode mode);
    bool empty() const { return _vertices.empty(); }
    /// Draws everything added since Begin() with `viewProj`; the overlay
    /// program must be in use. Returns the number of draw calls.
    int Draw();

private:
    struct Run {
        GLuint texture;
        GLsizei firstQuad, quadCount;
    };
    std::vector<Vertex> _vertices;
    std::vector<Run> _runs;
    std::vector<uint16_t> _indices;
    GLuint _vao = 0, _vbo = 0, _ibo = 0;
    size_t _indexQuads = 0;
};

}  // namespace pd
