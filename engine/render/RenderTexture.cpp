/*
 * Clears the shared active-target pointer when the target it names is destroyed.
 */
#include "engine/render/RenderTexture.h"

namespace pd {

RenderTexture::RenderTexture(int width, int height, Color32 fill) : Texture(width, height, fill) {}

RenderTexture::~RenderTexture() {
    if (_active == this) _active = nullptr;
}

}  // namespace pd
