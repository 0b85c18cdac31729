#pragma once
// The key light's shadow map: a square depth texture that surfaces sample
// with hardware comparison (sampler2DShadow, linear filtering).

#include "engine/gl/Gl.h"

namespace pd {

class GlShadowMap {
public:
    GlShadowMap() = default;
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    /// Creates the depth texture of size × size texels; false when refused.
    bool Create(int size);
    /// Binds its framebuffer, sets the viewport and clears the depth.
    void BeginPass() const;
    GLuint texture() const { return _texture; }
    int size() const { return _size; }
    bool valid() const { return _fbo != 0; }

private:
    GLuint _fbo = 0, _texture = 0;
    int _size = 0;
};

}  // namespace pd
