#pragma once
// GPU copies of textures (RGBA8, linear filtering, the texture's wrap mode).
//
// The first use uploads the whole texture. Later, when Texture::version()
// has moved on, only Texture::dirtyRect() is uploaded (the painted part of a
// canvas), and the texture's dirty rectangle is cleared: this cache is the
// one consumer of it. A change of size uploads everything again.
//
// Keys are texture addresses, held weakly (see GlMeshCache). Unused entries
// are freed after a while.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/gl/Gl.h"
#include "engine/render/Texture.h"

namespace pd {

class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    /// The GL texture of `texture`, brought up to date; a 1 × 1 opaque white
    /// texture for nullptr or an empty texture.
    GLuint Get(const std::shared_ptr<Texture>& texture, long frame);
    GLuint white() const { return _white; }
    /// Frees entries not used during the last `maxAge` frames.
    void Evict(long frame, long maxAge);
    void Clear();

    /// Pixels sent to the GPU so far (whole uploads and dirty rectangles).
    uint64_t pixelsUploaded() const { return _pixelsUploaded; }

private:
    struct Entry {
        GLuint id = 0;
        int width = 0, height = 0;
        uint64_t version = 0;
        Texture::WrapMode wrap = Texture::WrapMode::Clamp;
        std::weak_ptr<const Texture> texture;
        long lastUsedFrame = 0;
    };

    void UploadAll(Entry& e, Texture& t);
    void UploadRect(Entry& e, Texture& t, RectInt r);

    std::unordered_map<const Texture*, Entry> _entries;
    GLuint _white = 0;
    uint64_t _pixelsUploaded = 0;
};

}  // namespace pd
