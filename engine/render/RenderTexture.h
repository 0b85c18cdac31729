#pragma once
// A render target. The pixel store is the CPU side; the GL backend mirrors
// it into a framebuffer texture and copies what it draws back here.
// Fresh render textures are transparent black unless given a fill colour.

#include "engine/render/Texture.h"

namespace pd {

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, Color32 fill = Color32::Clear());
    /// A destroyed active target stops being the active one.
    ~RenderTexture() override;
    RenderTexture(const RenderTexture& o) : Texture(o) {}
    RenderTexture& operator=(const RenderTexture& o) {
        Texture::operator=(o);
        return *this;
    }

    /// The active read target that Texture2D::ReadPixels(RectInt) reads;
    /// nullptr (the default) means the screen. Not owned.
    static RenderTexture* active() { return _active; }
    static void SetActive(RenderTexture* target) { _active = target; }

private:
    static inline RenderTexture* _active = nullptr;
};

}  // namespace pd
