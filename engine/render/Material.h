#pragma once
// How a surface looks: a colour, an optional main texture and a shading
// model. A value type shared through std::shared_ptr<Material>; a component
// that recolours a renderer gives it a Copy() of its own first, so other
// renderers sharing the original keep their look.

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace pd {

class Material {
public:
    enum class Shading {
        Lit,          ///< key light + soft ambient, opaque
        Unlit,        ///< colour × texture as is, opaque
        Transparent,  ///< lit, alpha-blended, drawn after opaque surfaces
    };

    Material() = default;
    explicit Material(std::string name_, Color color_ = Color::White()) : name(std::move(name_)), color(color_) {}

    /// Shown by traces and logs.
    std::string name;
    /// Multiplies the texture (or is the surface colour without one). Default white.
    Color color = Color::White();
    /// Sampled with the mesh's uvs; shared, not copied, by Copy(). Default none.
    std::shared_ptr<Texture> mainTexture;
    Shading shading = Shading::Lit;
    /// Gloss in [0, 1]: 0 is matte, 1 a tight bright highlight. Default 0.3.
    float smoothness = 0.3f;

    /// A new material with the same values (the texture stays shared).
    static std::shared_ptr<Material> Copy(const Material& source) { return std::make_shared<Material>(source); }
};

}  // namespace pd
