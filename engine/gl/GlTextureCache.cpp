/*
 * Keeps one GL texture per engine texture and uploads pixels only when something has changed. Get
 * is the way in: it finds or makes the entry, then picks a full upload, a partial one or none by
 * comparing size and version with what was last sent. Each upload records the version and clears
 * the texture's dirty rectangle, so the next Get finds nothing to do. Evict and Clear free GL
 * names, so they need the context to be current, as does the destructor.
 */
#include "engine/gl/GlTextureCache.h"

namespace pd {

namespace {
GLint WrapOf(Texture::WrapMode mode) { return mode == Texture::WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE; }
}  // namespace

GlTextureCache::GlTextureCache() {
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps; without this line the single-level texture
    // would be incomplete and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlTextureCache::~GlTextureCache() {
    Clear();
    if (_white) glDeleteTextures(1, &_white);
}

void GlTextureCache::Clear() {
    for (auto& [t, e] : _entries) glDeleteTextures(1, &e.id);
    _entries.clear();
}

GLuint GlTextureCache::Get(const std::shared_ptr<Texture>& texture, long frame) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return _white;
    Texture& t = *texture;
    auto [it, added] = _entries.try_emplace(&t);
    Entry& e = it->second;
    e.lastUsedFrame = frame;
    // An address can be reused by a new Texture after the old one dies, and size and version might
    // then match by chance. The weak pointer tells them apart: it locks to null or to another
    // object, which forces a full upload.
    const bool stale = added || e.texture.lock() != texture;
    if (stale || e.width != t.width() || e.height != t.height()) {
        e.texture = texture;
        UploadAll(e, t);
    } else if (e.version != t.version()) {
        const RectInt dirty = t.dirtyRect();
        if (dirty.empty())
            UploadAll(e, t);  // changed without a rectangle: play safe
        else
            UploadRect(e, t, dirty);
    }
    // A changed wrap mode needs no pixels sent, only new parameters. After a full upload the modes
    // already agree.
    if (e.wrap != t.wrapMode) {
        e.wrap = t.wrapMode;
        glBindTexture(GL_TEXTURE_2D, e.id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapOf(e.wrap));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapOf(e.wrap));
    }
    return e.id;
}

void GlTextureCache::UploadAll(Entry& e, Texture& t) {
    // An existing name is kept, so ids handed out earlier stay valid when a texture is uploaded
    // again.
    if (!e.id) glGenTextures(1, &e.id);
    glBindTexture(GL_TEXTURE_2D, e.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, t.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    e.wrap = t.wrapMode;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapOf(e.wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapOf(e.wrap));
    e.width = t.width();
    e.height = t.height();
    e.version = t.version();
    _pixelsUploaded += static_cast<uint64_t>(t.width()) * static_cast<uint64_t>(t.height());
    t.ClearDirty();
}

void GlTextureCache::UploadRect(Entry& e, Texture& t, RectInt r) {
    glBindTexture(GL_TEXTURE_2D, e.id);
    // Rows of the rectangle are picked out of the whole pixel store.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, t.width());
    // For a 256 pixel wide texture and a rectangle at (10, 20), reading starts 20 * 256 + 10 =
    // 5130 pixels into the store.
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, r.x);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, r.y);
    glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.width, r.height, GL_RGBA, GL_UNSIGNED_BYTE, t.data());
    // Unpack settings are global GL state; left as they are, they would skew later uploads that
    // expect tightly packed rows.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    e.version = t.version();
    _pixelsUploaded += static_cast<uint64_t>(r.width) * static_cast<uint64_t>(r.height);
    t.ClearDirty();
}

void GlTextureCache::Evict(long frame, long maxAge) {
    for (auto it = _entries.begin(); it != _entries.end();) {
        // With maxAge 60, an entry last used in frame 40 survives frame 100 (60 is not above 60)
        // and goes in frame 101.
        if (frame - it->second.lastUsedFrame > maxAge) {
            glDeleteTextures(1, &it->second.id);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace pd
