#include "engine/render/RenderTexture.h"

namespace pd {

RenderTexture::RenderTexture(int width, int height) : Texture(width, height, Color32::Clear()) {}

RenderTexture::~RenderTexture() {
    if (_active == this) _active = nullptr;
}

}  // namespace pd
