#pragma once
// GPU copies of meshes: one vertex array per mesh, uploaded on first use and
// again whenever Mesh::version changes. Entries that go unused for a while
// are freed, so meshes of destroyed objects do not pile up.
//
// Keys are mesh addresses. A mesh shared through std::shared_ptr is held
// weakly, so a new mesh allocated where a freed one was is re-uploaded, never
// drawn with the old one's buffers. A mesh passed by reference must outlive
// its entry (the skinned-mesh bakes the renderer owns).

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/gl/Gl.h"
#include "engine/render/Mesh.h"

namespace pd {

class GlMeshCache {
public:
    struct Entry {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
        uint64_t version = 0;
        std::weak_ptr<const Mesh> shared;  // empty for meshes passed by reference
        bool owned = false;
        long lastUsedFrame = 0;
    };

    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    /// The buffers of `mesh` as of its current version.
    const Entry& Get(const std::shared_ptr<Mesh>& mesh, long frame);
    const Entry& GetOwned(const Mesh& mesh, long frame);
    /// Frees the entry of a mesh passed by reference, before that mesh goes.
    void Forget(const Mesh& mesh);
    /// Frees entries not used during the last `maxAge` frames.
    void Evict(long frame, long maxAge);
    /// Frees everything (the context is about to go).
    void Clear();

    /// Meshes uploaded so far (first uploads and re-uploads).
    long uploads() const { return _uploads; }

private:
    Entry& Prepare(const Mesh& mesh, long frame, bool stale);
    void Upload(Entry& e, const Mesh& mesh);

    std::unordered_map<const Mesh*, Entry> _entries;
    long _uploads = 0;
};

}  // namespace pd
