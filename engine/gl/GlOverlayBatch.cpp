/*
 * Gathers quads on the CPU and issues them in the order they were added. Begin empties the lists,
 * AddQuad appends four vertices and extends the last run or opens a new one, and Draw uploads all
 * vertices at once and makes one call per run. Draw does not empty the lists, so calling it again
 * without Begin repeats the same quads. The constructor creates GL objects, so the context must
 * exist before the batch does.
 */
#include "engine/gl/GlOverlayBatch.h"

#include <cstddef>

namespace pd {

namespace {
// Quads per draw call at most: 16-bit indices address 65 536 vertices.
constexpr size_t kMaxQuadsPerDraw = 16384;
}  // namespace

// The vertex array remembers the enabled attributes and the index buffer, so Draw gets both back
// with a single bind. The buffers have no storage until the first Draw.
GlOverlayBatch::GlOverlayBatch() {
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glGenBuffers(1, &_ibo);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(glsl::kOverlayPosition);
    glVertexAttribPointer(glsl::kOverlayPosition, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, position)));
    glEnableVertexAttribArray(glsl::kOverlayUv);
    glVertexAttribPointer(glsl::kOverlayUv, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(glsl::kOverlayColor);
    glVertexAttribPointer(glsl::kOverlayColor, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, color)));
    glEnableVertexAttribArray(glsl::kOverlayShape);
    glVertexAttribPointer(glsl::kOverlayShape, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, shape)));
    glEnableVertexAttribArray(glsl::kOverlayParams);
    glVertexAttribPointer(glsl::kOverlayParams, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, params)));
    glBindVertexArray(0);
}

GlOverlayBatch::~GlOverlayBatch() {
    glDeleteVertexArrays(1, &_vao);
    glDeleteBuffers(1, &_vbo);
    glDeleteBuffers(1, &_ibo);
}

void GlOverlayBatch::Begin() {
    _vertices.clear();
    _runs.clear();
}

// Colour, half size, radius, fall-off and mode are repeated in all four vertices, so quads that
// differ in them can still share a draw call.
void GlOverlayBatch::AddQuad(GLuint texture, const Corner (&corners)[4], const Color& color, Vec2 halfSize,
                             float radius, float falloff, glsl::OverlayMode mode) {
    const auto quad = static_cast<GLsizei>(_vertices.size() / 4);
    // Only the last run can grow, which preserves the drawing order: textures A, A, B, A give runs
    // of 2, 1 and 1 quads, since joining the last A to the first run would draw it before B. A
    // full run splits too: 20000 quads of one texture become 16384 + 3616.
    if (_runs.empty() || _runs.back().texture != texture ||
        static_cast<size_t>(_runs.back().quadCount) >= kMaxQuadsPerDraw)
        _runs.push_back({texture, quad, 0});
    ++_runs.back().quadCount;
    for (const Corner& c : corners)
        _vertices.push_back({{c.position.x, c.position.y, c.position.z},
                             {c.uv.x, c.uv.y},
                             {color.r, color.g, color.b, color.a},
                             {c.shapeOffset.x, c.shapeOffset.y, halfSize.x, halfSize.y},
                             {radius, falloff, static_cast<float>(mode)}});
}

int GlOverlayBatch::Draw() {
    if (_vertices.empty()) return 0;
    size_t quads = _vertices.size() / 4;
    const size_t needed = quads < kMaxQuadsPerDraw ? quads : kMaxQuadsPerDraw;
    glBindVertexArray(_vao);
    // The index list depends only on the quad count, so it is rebuilt just when more quads are
    // needed than before. It stops growing at 16384 quads, whose last index is 16383 * 4 + 3 =
    // 65535, the largest a uint16_t holds.
    if (needed > _indexQuads) {
        _indices.clear();
        for (size_t q = 0; q < needed; ++q) {
            // Two triangles per quad, sharing the diagonal from the first corner to the third:
            // quad 1 gives 4, 5, 6 and 4, 6, 7.
            const auto b = static_cast<uint16_t>(q * 4);
            _indices.insert(_indices.end(), {b, static_cast<uint16_t>(b + 1), static_cast<uint16_t>(b + 2), b,
                                             static_cast<uint16_t>(b + 2), static_cast<uint16_t>(b + 3)});
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indices.size() * sizeof(uint16_t)),
                     _indices.data(), GL_STATIC_DRAW);
        _indexQuads = needed;
    }
    // GL_ARRAY_BUFFER is not part of the vertex array's state, so it has to be bound here for the
    // upload and for the pointer calls in the loop.
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), _vertices.data(),
                 GL_STREAM_DRAW);
    int calls = 0;
    glActiveTexture(GL_TEXTURE0);
    for (const Run& run : _runs) {
        glBindTexture(GL_TEXTURE_2D, run.texture);
        // Each run starts its vertices at a multiple of four: the attribute
        // pointers are re-based so the shared index list fits every run.
        const size_t base = static_cast<size_t>(run.firstQuad) * 4 * sizeof(Vertex);
        const auto stride = static_cast<GLsizei>(sizeof(Vertex));
        // A vertex is 16 floats or 64 bytes, so a run whose firstQuad is 2 starts at byte 2 * 4 *
        // 64 = 512, and its UVs at 512 + 12 = 524.
        auto at = [base](size_t offset) { return reinterpret_cast<const void*>(base + offset); };
        glVertexAttribPointer(glsl::kOverlayPosition, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, position)));
        glVertexAttribPointer(glsl::kOverlayUv, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, uv)));
        glVertexAttribPointer(glsl::kOverlayColor, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, color)));
        glVertexAttribPointer(glsl::kOverlayShape, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, shape)));
        glVertexAttribPointer(glsl::kOverlayParams, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, params)));
        // The null pointer means the start of the bound index buffer. No run has more quads than
        // `needed`, so the count stays within the list.
        glDrawElements(GL_TRIANGLES, run.quadCount * 6, GL_UNSIGNED_SHORT, nullptr);
        ++calls;
    }
    glBindVertexArray(0);
    return calls;
}

}  // namespace pd
