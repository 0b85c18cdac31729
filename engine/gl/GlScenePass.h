#pragma once
// The 3D part of a GlRenderer frame (see GlRenderer.h, step 1).

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/gl/GlFrame.h"
#include "engine/gl/GlProgram.h"
#include "engine/gl/GlShadowMap.h"
#include "engine/math/Mat4.h"
#include "engine/render/Mesh.h"
#include "engine/ui/TextMesher.h"

namespace pd {

class Camera;
class GameObject;
class Light;
class Material;
class ParticleSystem;
class Renderer;
class Scene;
class SkinnedMeshRenderer;
class TextLabel;

class GlScenePass {
public:
    /// Shadow map texels on a side.
    static constexpr int kShadowMapSize = 1024;

    GlScenePass() = default;
    ~GlScenePass();
    GlScenePass(const GlScenePass&) = delete;
    GlScenePass& operator=(const GlScenePass&) = delete;

    /// Builds the programs and the shadow map; false (logged) on failure.
    bool Init();
    /// Clears the bound framebuffer and draws the scene through Camera::main().
    void Draw(const Scene& scene, GlFrame& frame);
    /// Frees GL objects before the context goes.
    void Release(GlMeshCache& meshes);

private:
    struct Surface {
        const Renderer* renderer;
        const Mesh* mesh;  // the mesh to draw (a bake for skinned renderers)
        bool ownedMesh;    // mesh is a bake owned by _skins
        Mat4 model;
        Vec3 centre{};  // world bounds: centre and diagonal
        float extent = 0;
        bool backdrop = false;  // the room itself (floor, walls): drawn last, casts no shadow
        float viewDepth = 0;    // for sorting
    };
    struct Skin {
        Mesh baked;
        const Mesh* source = nullptr;
        uint64_t sourceVersion = 0;
        std::vector<float> weights;
        long lastUsedFrame = 0;
    };
    struct Lighting {
        Vec3 direction{0.3f, -0.8f, 0.5f};
        Vec3 color{1, 1, 1};
        Vec3 sky{0.5f, 0.5f, 0.55f}, ground{0.4f, 0.38f, 0.35f};
    };

    void Collect(const GameObject& object, long frame);
    const Mesh* MeshOf(const Renderer& r, bool& owned, long frame);
    Lighting LightingOf(const Light* light) const;
    bool FitShadow(const Camera& camera, const Lighting& lighting, Mat4& lightViewProj, float& texelWorld) const;
    void DrawShadowMap(GlFrame& frame, const Mat4& lightViewProj);
    void DrawSurface(GlFrame& frame, const Surface& s, bool transparentPass);
    void DrawParticles(GlFrame& frame, const Camera& camera, const Mat4& viewProj);
    void DrawWorldLabels(GlFrame& frame, const Mat4& viewProj);

    bool _ready = false;
    GlProgram _surface, _depth;
    GlShadowMap _shadow;
    std::vector<Surface> _opaque, _transparent;
    std::vector<const ParticleSystem*> _particleSystems;
    std::vector<const TextLabel*> _labels;
    const Light* _light = nullptr;
    std::unordered_map<const SkinnedMeshRenderer*, Skin> _skins;
    TextMesher::Layout _layout;
    GLint _uModel = -1, _uNormalMatrix = -1, _uViewProj = -1, _uLightViewProj = -1, _uNormalOffset = -1;
    GLint _uColor = -1, _uLightDir = -1, _uLightColor = -1, _uSky = -1, _uGround = -1, _uCameraPos = -1;
    GLint _uSmoothness = -1, _uLit = -1, _uShadowStrength = -1, _uShadowTexel = -1, _uTexture = -1, _uShadowMap = -1;
    GLint _uDepthModel = -1, _uDepthLightViewProj = -1;
};

}  // namespace pd
