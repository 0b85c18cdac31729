/*
 * Keeps interleaved vertex and index buffers on the GPU, looked up by mesh address. Get and
 * GetOwned decide whether the entry at that address still belongs to the mesh passed in; Prepare
 * then uploads if it does not or if the version differs, and stamps the frame. Evict compares
 * those stamps with its own frame argument, so all of them must be given the same counter.
 * Uploading and freeing call GL, so the context must be current, also when the cache is destroyed.
 */
#include "engine/gl/GlMeshCache.h"

#include <cstddef>
#include <vector>

#include "engine/gl/GlShaders.h"

namespace pd {

namespace {

// One vertex as the GPU reads it: 12 + 12 + 8 + 4 = 36 bytes without padding. Upload takes stride
// and offsets from this struct, so a changed field also needs its attribute call changed.
struct PackedVertex {
    float position[3];
    float normal[3];
    float uv[2];
    uint8_t color[4];
};

// Clamps to 0 … 1 and rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128, and 1.7 becomes 255.
uint8_t Unorm8(float v) {
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    return static_cast<uint8_t>(v * 255.0f + 0.5f);
}

void Free(GlMeshCache::Entry& e) {
    if (e.vao) glDeleteVertexArrays(1, &e.vao);
    if (e.vbo) glDeleteBuffers(1, &e.vbo);
    if (e.ibo) glDeleteBuffers(1, &e.ibo);
    e.vao = e.vbo = e.ibo = 0;
}

}  // namespace

GlMeshCache::~GlMeshCache() { Clear(); }

void GlMeshCache::Clear() {
    for (auto& [mesh, e] : _entries) Free(e);
    _entries.clear();
}

const GlMeshCache::Entry& GlMeshCache::Get(const std::shared_ptr<Mesh>& mesh, long frame) {
    auto it = _entries.find(mesh.get());
    // The version alone cannot reveal a new mesh at a freed mesh's address, since both may carry
    // the same number. The weak pointer can: once the old mesh is gone, lock() gives null, which
    // differs from `mesh`.
    const bool stale = it == _entries.end() || it->second.owned || it->second.shared.lock() != mesh;
    Entry& e = Prepare(*mesh, frame, stale);
    e.shared = mesh;
    e.owned = false;
    return e;
}

const GlMeshCache::Entry& GlMeshCache::GetOwned(const Mesh& mesh, long frame) {
    auto it = _entries.find(&mesh);
    // There is no weak pointer to test here, so an entry already marked owned is trusted to be
    // this mesh. That is why Forget has to run before such a mesh goes away.
    const bool stale = it == _entries.end() || !it->second.owned;
    Entry& e = Prepare(mesh, frame, stale);
    e.shared.reset();
    e.owned = true;
    return e;
}

// The returned reference survives later insertions, as unordered_map does not move its elements,
// but not the removal of the entry by Forget, Evict or Clear.
GlMeshCache::Entry& GlMeshCache::Prepare(const Mesh& mesh, long frame, bool stale) {
    auto [it, added] = _entries.try_emplace(&mesh);
    Entry& e = it->second;
    if (added || stale || e.version != mesh.version) Upload(e, mesh);
    e.lastUsedFrame = frame;
    return e;
}

void GlMeshCache::Upload(Entry& e, const Mesh& mesh) {
    ++_uploads;
    const size_t n = mesh.positions.size();
    std::vector<PackedVertex> vertices(n);
    for (size_t i = 0; i < n; ++i) {
        PackedVertex& v = vertices[i];
        const Vec3 p = mesh.positions[i];
        // The positions set the vertex count. Shorter normal, UV or colour arrays are filled up
        // with defaults, and surplus entries are ignored.
        const Vec3 nrm = i < mesh.normals.size() ? mesh.normals[i] : Vec3::Up();
        const Vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2{};
        const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::White();
        v = {
            {p.x, p.y, p.z}, {nrm.x, nrm.y, nrm.z}, {uv.x, uv.y}, {Unorm8(c.r), Unorm8(c.g), Unorm8(c.b), Unorm8(c.a)}};
    }
    // Indices that point past the vertices would read outside the buffer:
    // such triangles are dropped.
    std::vector<uint32_t> indices;
    indices.reserve(mesh.indices.size());
    // An incomplete last triangle is left out: with 7 indices the loop handles those at 0 and 3
    // and skips the seventh.
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
        if (mesh.indices[t] < n && mesh.indices[t + 1] < n && mesh.indices[t + 2] < n)
            indices.insert(indices.end(), mesh.indices.begin() + static_cast<std::ptrdiff_t>(t),
                           mesh.indices.begin() + static_cast<std::ptrdiff_t>(t + 3));
        else
            indices.insert(indices.end(), {0u, 0u, 0u});  // degenerate: keeps submesh offsets valid

    // The GL names are made once per entry; a re-upload refills the same buffers.
    if (!e.vao) {
        glGenVertexArrays(1, &e.vao);
        glGenBuffers(1, &e.vbo);
        glGenBuffers(1, &e.ibo);
    }
    // The vertex array must be bound first, because it records the index buffer binding and the
    // attribute pointers set below. Each pointer call also captures the buffer bound to
    // GL_ARRAY_BUFFER at that moment.
    glBindVertexArray(e.vao);
    glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(PackedVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(PackedVertex));
    auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(glsl::kPosition);
    glVertexAttribPointer(glsl::kPosition, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(PackedVertex, position)));
    glEnableVertexAttribArray(glsl::kNormal);
    glVertexAttribPointer(glsl::kNormal, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(PackedVertex, normal)));
    glEnableVertexAttribArray(glsl::kUv);
    glVertexAttribPointer(glsl::kUv, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(PackedVertex, uv)));
    glEnableVertexAttribArray(glsl::kColor);
    // GL_TRUE scales the bytes back to 0 … 1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(glsl::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(PackedVertex, color)));
    // Unbinding keeps a later index buffer binding from replacing the one recorded in this vertex
    // array.
    glBindVertexArray(0);
    e.indexCount = static_cast<GLsizei>(indices.size());
    e.version = mesh.version;
}

void GlMeshCache::Forget(const Mesh& mesh) {
    auto it = _entries.find(&mesh);
    if (it == _entries.end()) return;
    Free(it->second);
    _entries.erase(it);
}

void GlMeshCache::Evict(long frame, long maxAge) {
    for (auto it = _entries.begin(); it != _entries.end();) {
        // An entry exactly `maxAge` old stays: last used in frame 40 with a maxAge of 60, it
        // survives frame 100 and is freed in frame 101.
        if (frame - it->second.lastUsedFrame > maxAge) {
            Free(it->second);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace pd
