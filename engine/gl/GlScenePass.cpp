/*
 * Turns the scene graph into draw calls, once per frame, from Draw(). It clears the target, walks
 * the objects into flat lists, derives the lighting, fits and renders a shadow map, then draws
 * opaque surfaces, transparent ones, particles and labels. The order matters: the shadow map must
 * exist before surfaces sample it, and blended things need the opaque depth already in place. The
 * lists hold raw pointers into the scene and are refilled on each Draw, while the baked skins
 * persist between frames. Until Init has succeeded, Draw does nothing but clear.
 */
#include "engine/gl/GlScenePass.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/app/Screen.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/gl/GlShaders.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextLabel.h"

// Sections: 1. set-up; 2. collecting what to draw; 3. lighting and the
// shadow map; 4. surfaces; 5. particles and world-space labels; 6. the frame.

namespace pd {

namespace {

// How strongly the ambient term and the key light light a surface: a face
// turned fully to the light shows a little above its own colour, one turned
// away about half of it.
constexpr float kAmbientScale = 1.0f;
constexpr float kKeyScale = 0.68f;
// World units from the camera that the shadow map covers.
constexpr float kShadowDistance = 6.0f;
// Surfaces larger than this (world units, bounding-box diagonal) are the
// room's backdrop: drawn after everything else, and left out of the shadow
// map (they receive shadows; nothing they could shade is in view, and their
// depth would cost the whole map's area every frame).
constexpr float kBackdropExtent = 3.0f;
// Frames a skinned-mesh bake is kept after its renderer was last drawn.
constexpr long kSkinMaxAge = 2;

void SetMat4(GLint location, const Mat4& m) { glUniformMatrix4fv(location, 1, GL_FALSE, m.Data()); }
void SetVec3(GLint location, Vec3 v) { glUniform3f(location, v.x, v.y, v.z); }
Vec3 Rgb(const Color& c, float scale = 1) { return {c.r * scale, c.g * scale, c.b * scale}; }

/// The upper 3 × 3 of the inverse transpose: normals stay perpendicular to
/// surfaces under non-uniform scale.
void NormalMatrix(const Mat4& model, float out[9]) {
    // Mat4 is indexed m[column][row], so reading inv.m[r][c] into column c, row r of the output
    // does the transpose. A scale of (2, 1, 1) gives 0.5 for x: normals shrink along the axis on
    // which the surface was stretched. The result has no unit length; the vertex shader normalizes
    // it.
    const Mat4 inv = model.Inverse();
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) out[c * 3 + r] = inv.m[r][c];
}

// Starts inside out, with min above max, so the first Add sets both ends. Add touches all three
// axes together, which is why empty() need test x alone.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec3 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
             -std::numeric_limits<float>::max()};
    bool empty() const { return min.x > max.x; }
    void Add(Vec3 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
};

}  // namespace

// 1. Set-up -------------------------------------------------------------------

GlScenePass::~GlScenePass() = default;

// The result covers the two programs only. The shadow map may fail to be created and Init still
// returns true; Draw asks _shadow.valid() each frame instead.
bool GlScenePass::Init() {
    _ready = _surface.Build("surface", glsl::kSurfaceVertex, glsl::kSurfaceFragment) &&
             _depth.Build("depth", glsl::kDepthVertex, glsl::kDepthFragment);
    if (!_ready) return false;
    const GLuint s = _surface.id();
    _uModel = glGetUniformLocation(s, "u_model");
    _uNormalMatrix = glGetUniformLocation(s, "u_normalMatrix");
    _uViewProj = glGetUniformLocation(s, "u_viewProj");
    _uLightViewProj = glGetUniformLocation(s, "u_lightViewProj");
    _uNormalOffset = glGetUniformLocation(s, "u_normalOffset");
    _uColor = glGetUniformLocation(s, "u_color");
    _uLightDir = glGetUniformLocation(s, "u_lightDir");
    _uLightColor = glGetUniformLocation(s, "u_lightColor");
    _uSky = glGetUniformLocation(s, "u_skyColor");
    _uGround = glGetUniformLocation(s, "u_groundColor");
    _uCameraPos = glGetUniformLocation(s, "u_cameraPos");
    _uSmoothness = glGetUniformLocation(s, "u_smoothness");
    _uLit = glGetUniformLocation(s, "u_lit");
    _uShadowStrength = glGetUniformLocation(s, "u_shadowStrength");
    _uShadowTexel = glGetUniformLocation(s, "u_shadowTexel");
    _uTexture = glGetUniformLocation(s, "u_texture");
    _uShadowMap = glGetUniformLocation(s, "u_shadowMap");
    _uDepthModel = glGetUniformLocation(_depth.id(), "u_model");
    _uDepthLightViewProj = glGetUniformLocation(_depth.id(), "u_lightViewProj");
    // Without a shadow map surfaces are simply unshadowed.
    _shadow.Create(kShadowMapSize);
    return true;
}

// The cache is told to forget each bake while the mesh still exists; clearing _skins first would
// leave nothing to name the entries by. GlRenderer calls this from its destructor body, when its
// mesh cache is still alive.
void GlScenePass::Release(GlMeshCache& meshes) {
    for (auto& [r, skin] : _skins) meshes.Forget(skin.baked);
    _skins.clear();
    _surface.Release();
    _depth.Release();
}

// 2. Collecting what to draw -----------------------------------------------------

const Mesh* GlScenePass::MeshOf(const Renderer& r, bool& owned, long frame) {
    // Picks the shared mesh or a private bake. With no weights, or all of them zero, the source
    // mesh serves unchanged and no bake is made. Otherwise a bake is reused until the source mesh,
    // its version or a weight differs; a new Skin has a null source, so its first use bakes. The
    // caller must have checked that r.mesh is not null, as Collect does.
    owned = false;
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&r);
    if (!skinned) return r.mesh.get();
    const std::vector<float>& weights = skinned->weights();
    if (std::all_of(weights.begin(), weights.end(), [](float w) { return w == 0.0f; })) return r.mesh.get();
    Skin& skin = _skins[skinned];
    if (skin.source != r.mesh.get() || skin.sourceVersion != r.mesh->version || skin.weights != weights) {
        skinned->BakeMesh(skin.baked);
        skin.source = r.mesh.get();
        skin.sourceVersion = r.mesh->version;
        skin.weights = weights;
    }
    skin.lastUsedFrame = frame;
    owned = true;
    // The pointer survives later insertions, since an unordered_map does not move its elements
    // when it rehashes. It lasts until the entry is erased, so stale skins are dropped after
    // Collect has renewed the ones in use.
    return &skin.baked;
}

// Depth first, parent before children. An inactive object hides its whole subtree, whereas a
// disabled component hides only itself.
void GlScenePass::Collect(const GameObject& object, long frame) {
    if (!object.activeSelf()) return;
    for (const auto& c : object.components()) {
        if (!c->enabled()) continue;
        if (const auto* r = dynamic_cast<const Renderer*>(c.get())) {
            if (!r->mesh || r->mesh->indices.empty()) continue;
            Surface s{r, nullptr, false, object.transform().localToWorldMatrix()};
            s.mesh = MeshOf(*r, s.ownedMesh, frame);
            s.centre = s.model.MultiplyPoint((s.mesh->boundsMin + s.mesh->boundsMax) * 0.5f);
            // Length of the transformed local diagonal. A 2 × 2 × 1 box at unit scale gives
            // exactly 3, which is not above kBackdropExtent, so it still casts a shadow; scaled by
            // 2 it gives 6 and counts as backdrop.
            s.extent = s.model.MultiplyVector(s.mesh->boundsMax - s.mesh->boundsMin).Length();
            s.backdrop = s.extent > kBackdropExtent;
            // Every surface goes in here, whatever its materials, because the shadow steps read
            // this list too. Draw later copies those with a transparent material into
            // _transparent.
            _opaque.push_back(s);
        } else if (const auto* p = dynamic_cast<const ParticleSystem*>(c.get())) {
            if (p->particleCount() > 0) _particleSystems.push_back(p);
        } else if (const auto* label = dynamic_cast<const TextLabel*>(c.get())) {
            if (label->worldSpace && !label->text.empty()) _labels.push_back(label);
        } else if (const auto* light = dynamic_cast<const Light*>(c.get())) {
            // The first directional light met in walk order wins; later ones are ignored.
            if (!_light && light->type == Light::Type::Directional) _light = light;
        }
    }
    for (const auto& child : object.children()) Collect(*child, frame);
}

// 3. Lighting and the shadow map ---------------------------------------------------

GlScenePass::Lighting GlScenePass::LightingOf(const Light* light) const {
    // Without a light the default direction, a neutral white key and the ambient below stand in.
    // That ambient's blue of 0.52 becomes 0.572 in the sky half and about 0.374 in the ground
    // half, while its red moves far less, from 0.45 to 0.459 and 0.414. The direction is
    // normalized on both paths because FitShadow and the shader rely on unit length.
    Lighting l;
    Color ambient{0.45f, 0.47f, 0.52f, 1};
    if (light) {
        l.direction = light->transform().forward().Normalized();
        l.color = Rgb(light->color, light->intensity * kKeyScale);
        ambient = light->ambient;
    } else {
        l.direction = l.direction.Normalized();
        l.color = {kKeyScale, kKeyScale, kKeyScale};
    }
    // The sky half is a touch cooler and brighter, the ground half warmer:
    // light bounced off a warm floor.
    l.sky = Vec3{ambient.r * 1.02f, ambient.g * 1.04f, ambient.b * 1.10f} * kAmbientScale;
    l.ground = Vec3{ambient.r * 0.92f, ambient.g * 0.82f, ambient.b * 0.72f} * kAmbientScale;
    return l;
}

bool GlScenePass::FitShadow(const Camera& camera, const Lighting& lighting, Mat4& lightViewProj,
                            float& texelWorld) const {
    // Two boxes in world space: casters leaves out the backdrop and limits the map's width and
    // height, while world takes in every surface and sets its depth range.
    Bounds world, casters;
    for (const Surface& s : _opaque) {
        const Mesh& m = *s.mesh;
        if (m.boundsMin == m.boundsMax) continue;
        for (int i = 0; i < 8; ++i) {
            // The three bits of i choose max or min per axis, so 0 to 7 visit all corners: i = 5
            // is max x, min y, max z. All eight are needed because a rotation can make any of them
            // the outermost.
            const Vec3 corner =
                s.model.MultiplyPoint({(i & 1) ? m.boundsMax.x : m.boundsMin.x, (i & 2) ? m.boundsMax.y : m.boundsMin.y,
                                       (i & 4) ? m.boundsMax.z : m.boundsMin.z});
            world.Add(corner);
            if (!s.backdrop) casters.Add(corner);
        }
    }
    // Nothing casts, so the outputs stay as the caller set them and Draw turns the shadow strength
    // to zero.
    if (casters.empty()) return false;
    // The map covers the casters within what the camera sees up to
    // kShadowDistance, so its texels are spent where shadows show.
    Bounds seen;
    const float far = std::min(camera.farClipPlane, kShadowDistance);
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    for (int i = 0; i < 8; ++i) {
        const Vec3 p =
            camera.ScreenToWorldPoint({(i & 1) ? w : 0.0f, (i & 2) ? h : 0.0f, (i & 4) ? far : camera.nearClipPlane});
        // Clamping each view corner into the casters' box intersects the two boxes. With casters
        // from -1 to 1 in x and view corners from -4 to 0.5, the map spans -1 to 0.5. If the view
        // misses the casters on an axis, that side collapses to zero width, and the padding below
        // keeps the projection from being degenerate.
        seen.Add({std::clamp(p.x, casters.min.x, casters.max.x), std::clamp(p.y, casters.min.y, casters.max.y),
                  std::clamp(p.z, casters.min.z, casters.max.z)});
    }
    // The light looks along its direction from the middle of what is seen.
    const Vec3 centre = (seen.min + seen.max) * 0.5f;
    const Vec3 forward = lighting.direction;
    // The cross product with Up shrinks towards zero for a light pointing nearly straight up or
    // down, so another helper axis is taken there.
    const Vec3 helper = std::fabs(forward.y) > 0.99f ? Vec3::Forward() : Vec3::Up();
    const Vec3 right = Vec3::Cross(helper, forward).Normalized();
    const Vec3 up = Vec3::Cross(forward, right);
    // World to light view space (looking down −z, the GL convention).
    Mat4 view;
    const Vec3 axes[3] = {right, up, forward * -1.0f};
    // Each axis fills one row of the rotation, and the last column moves centre to the origin. The
    // third axis is the negated light direction, so points farther along the light get a more
    // negative z.
    for (int r = 0; r < 3; ++r) {
        view.m[0][r] = axes[r].x;
        view.m[1][r] = axes[r].y;
        view.m[2][r] = axes[r].z;
        view.m[3][r] = -Vec3::Dot(axes[r], centre);
    }
    Bounds area, depth;
    for (int i = 0; i < 8; ++i) {
        area.Add(view.MultiplyPoint(
            {(i & 1) ? seen.max.x : seen.min.x, (i & 2) ? seen.max.y : seen.min.y, (i & 4) ? seen.max.z : seen.min.z}));
        // Depth spans every surface, so receivers behind the casters (the
        // floor) still fall inside the map's range.
        depth.Add(view.MultiplyPoint({(i & 1) ? world.max.x : world.min.x, (i & 2) ? world.max.y : world.min.y,
                                      (i & 4) ? world.max.z : world.min.z}));
    }
    const float pad = 0.05f;
    // Near and far are distances along −z, so signs and ends swap: z from -4 to 2 gives near -2.05
    // and far 4.05. A negative near plane is fine in an orthographic projection.
    const Mat4 proj = Mat4::Orthographic(area.min.x - pad, area.max.x + pad, area.min.y - pad, area.max.y + pad,
                                         -depth.max.z - pad, -depth.min.z + pad);
    lightViewProj = proj * view;
    // World size of one texel on the longer side: an area 4 units wide gives about 0.0039. Draw
    // scales the normal offset by it, so the push grows as the map gets coarser.
    texelWorld = std::max(area.max.x - area.min.x, area.max.y - area.min.y) / static_cast<float>(kShadowMapSize);
    return true;
}

void GlScenePass::DrawShadowMap(GlFrame& frame, const Mat4& lightViewProj) {
    _shadow.BeginPass();
    glUseProgram(_depth.id());
    SetMat4(_uDepthLightViewProj, lightViewProj);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Moves the stored depth away from the light, more so on steep slopes, so that a lit face does
    // not fail the comparison with its own depth. It is switched off again below, or the visible
    // surfaces would be shifted as well.
    glPolygonOffset(1.5f, 2.0f);
    for (const Surface& s : _opaque) {
        if (s.backdrop) continue;
        const GlMeshCache::Entry& e =
            s.ownedMesh ? frame.meshes.GetOwned(*s.mesh, frame.frame) : frame.meshes.Get(s.renderer->mesh, frame.frame);
        SetMat4(_uDepthModel, s.model);
        glBindVertexArray(e.vao);
        glDrawElements(GL_TRIANGLES, e.indexCount, GL_UNSIGNED_INT, nullptr);
        ++frame.stats.drawCalls;
        ++frame.stats.shadowCasters;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(0);
}

// 4. Surfaces -------------------------------------------------------------------

void GlScenePass::DrawSurface(GlFrame& frame, const Surface& s, bool transparentPass) {
    // Runs once per surface in the opaque pass and again in the transparent pass if any material
    // asks for it. Each submesh is drawn only in the pass that matches its material, so a mesh
    // mixing both kinds is split between them. A bake is fetched with GetOwned, because it lives
    // inside _skins and not behind the renderer's own mesh pointer.
    const GlMeshCache::Entry& e =
        s.ownedMesh ? frame.meshes.GetOwned(*s.mesh, frame.frame) : frame.meshes.Get(s.renderer->mesh, frame.frame);
    SetMat4(_uModel, s.model);
    float normal[9];
    NormalMatrix(s.model, normal);
    glUniformMatrix3fv(_uNormalMatrix, 1, GL_FALSE, normal);
    glBindVertexArray(e.vao);
    const Mesh& mesh = *s.mesh;
    const auto& materials = s.renderer->materials;
    static const Material kDefault("Default");
    for (int i = 0; i < mesh.submeshCount(); ++i) {
        // Submeshes beyond the material list reuse its last entry: with two materials and four
        // submeshes, submeshes 1, 2 and 3 all take material 1. An empty list or a null slot falls
        // back to the default.
        const Material* m =
            materials.empty() ? &kDefault : materials[std::min(static_cast<size_t>(i), materials.size() - 1)].get();
        if (!m) m = &kDefault;
        if ((m->shading == Material::Shading::Transparent) != transparentPass) continue;
        auto [first, count] = mesh.GetSubmesh(i);
        // A range reaching past the uploaded indices is skipped, as drawing it would read outside
        // the index buffer.
        if (count == 0 || static_cast<GLsizei>(first + count) > e.indexCount) continue;
        glUniform4f(_uColor, m->color.r, m->color.g, m->color.b, m->color.a);
        glUniform1f(_uLit, m->shading == Material::Shading::Unlit ? 0.0f : 1.0f);
        glUniform1f(_uSmoothness, std::clamp(m->smoothness, 0.0f, 1.0f));
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, frame.textures.Get(m->mainTexture, frame.frame));
        // With an index buffer bound, the last argument is a byte offset: first = 36 becomes 144.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<size_t>(first) * sizeof(uint32_t)));
        ++frame.stats.drawCalls;
        ++frame.stats.surfaces;
    }
}

// 5. Particles and world-space labels ---------------------------------------------

void GlScenePass::DrawParticles(GlFrame& frame, const Camera& camera, const Mat4& viewProj) {
    // Gathers every system's particles into one batch, with corners computed here from the
    // camera's right and up axes so that the cards face the viewer. The white texture leaves the
    // vertex colour unchanged.
    if (_particleSystems.empty()) return;
    const Vec3 right = camera.transform().right(), up = camera.transform().up();
    GlOverlayBatch& batch = frame.overlay;
    batch.Begin();
    const GLuint white = frame.textures.white();
    for (const ParticleSystem* system : _particleSystems)
        for (const Particle& p : system->particles()) {
            // Confetti: a small card, turned about the view axis, its shade
            // flickering with the turn as if it tumbled.
            const float angle = p.rotation * Mathf::Deg2Rad;
            const float c = std::cos(angle), s = std::sin(angle);
            // Half extents of the card: a size of 0.1 gives a card 0.1 wide and 0.06 high.
            const Vec3 ax = (right * c + up * s) * (p.size * 0.5f);
            const Vec3 ay = (up * c - right * s) * (p.size * 0.3f);
            const float remaining = p.lifetime - p.age;
            // Opaque until the last 30 % of its life, then fading linearly: with lifetime 2 and
            // age 1.7, 0.3 / 0.6 gives 0.5. The lower bound avoids dividing by zero when the
            // lifetime is zero.
            const float fade = std::clamp(remaining / std::max(0.3f * p.lifetime, 1e-3f), 0.0f, 1.0f);
            const float shade = 0.8f + 0.2f * std::cos(angle * 2.0f);
            const Color color{p.color.r * shade, p.color.g * shade, p.color.b * shade, p.color.a * fade};
            const GlOverlayBatch::Corner corners[4] = {{p.position - ax - ay, {0, 0}, {}},
                                                       {p.position + ax - ay, {1, 0}, {}},
                                                       {p.position + ax + ay, {1, 1}, {}},
                                                       {p.position - ax + ay, {0, 1}, {}}};
            batch.AddQuad(white, corners, color, {}, 0, 0, glsl::kModeFlat);
            ++frame.stats.particles;
        }
    glUseProgram(frame.overlayProgram.id());
    SetMat4(glGetUniformLocation(frame.overlayProgram.id(), "u_viewProj"), viewProj);
    frame.stats.drawCalls += batch.Draw();
}

void GlScenePass::DrawWorldLabels(GlFrame& frame, const Mat4& viewProj) {
    if (_labels.empty() || !frame.text) return;
    GlOverlayBatch& batch = frame.overlay;
    batch.Begin();
    for (const TextLabel* label : _labels) {
        frame.text->LayOut(label->text, label->fontSize, label->alignment, Rect{}, _layout);
        const GLuint atlas = frame.textures.Get(frame.text->atlas(), frame.frame);
        // Glyph quads are taken to world space here and not in the shader, so labels with
        // different transforms can share one batch and one view-projection matrix.
        const Mat4 model = label->transform().localToWorldMatrix();
        for (const TextMesher::Glyph& g : _layout.glyphs) {
            const Rect q = g.quad;
            const GlOverlayBatch::Corner corners[4] = {
                {model.MultiplyPoint({q.xMin(), q.yMin(), 0}), {g.uvMin.x, g.uvMin.y}, {}},
                {model.MultiplyPoint({q.xMax(), q.yMin(), 0}), {g.uvMax.x, g.uvMin.y}, {}},
                {model.MultiplyPoint({q.xMax(), q.yMax(), 0}), {g.uvMax.x, g.uvMax.y}, {}},
                {model.MultiplyPoint({q.xMin(), q.yMax(), 0}), {g.uvMin.x, g.uvMax.y}, {}}};
            batch.AddQuad(atlas, corners, label->color, {}, 0, 0, glsl::kModeText);
        }
    }
    frame.textures.Get(frame.text->atlas(), frame.frame);  // glyphs added by the layouts above
    glUseProgram(frame.overlayProgram.id());
    SetMat4(glGetUniformLocation(frame.overlayProgram.id(), "u_viewProj"), viewProj);
    frame.stats.drawCalls += batch.Draw();
}

// 6. The frame --------------------------------------------------------------------

void GlScenePass::Draw(const Scene& scene, GlFrame& frame) {
    const Camera* camera = Camera::main();
    const Color bg = camera ? camera->backgroundColor : Color{0.93f, 0.89f, 0.84f, 1};
    glClearColor(bg.r, bg.g, bg.b, 1);
    glClearDepthf(1);
    // glClear obeys the depth mask, so depth writes must be on or the old depth would remain.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!camera || !_ready) return;

    _opaque.clear();
    _transparent.clear();
    _particleSystems.clear();
    _labels.clear();
    _light = nullptr;
    for (const auto& root : scene.roots()) Collect(*root, frame.frame);
    // Runs after Collect, when the skins in use carry the current frame number. One last used in
    // frame 10 is kept through frame 12 and dropped in frame 13. A renderer whose weights return
    // to zero loses its bake this way too.
    for (auto it = _skins.begin(); it != _skins.end();) {
        if (frame.frame - it->second.lastUsedFrame > kSkinMaxAge) {
            frame.meshes.Forget(it->second.baked);
            it = _skins.erase(it);
        } else {
            ++it;
        }
    }

    GLint target = 0;
    // Remembers the caller's framebuffer, which may be the window or an offscreen target, so that
    // it can be bound again after the shadow pass.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    const Lighting lighting = LightingOf(_light);
    Mat4 lightViewProj;
    float texelWorld = 0;
    const bool shadowed = _shadow.valid() && FitShadow(*camera, lighting, lightViewProj, texelWorld);
    // Meshes wind front faces clockwise as seen from the front (Mesh.h);
    // surfaces are two-sided, lit on the side that faces the viewer.
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    if (shadowed) {
        DrawShadowMap(frame, lightViewProj);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
        glViewport(0, 0, frame.width, frame.height);
    }

    const Mat4 view = camera->viewMatrix();
    const Mat4 viewProj = camera->projectionMatrix() * view;
    glUseProgram(_surface.id());
    SetMat4(_uViewProj, viewProj);
    SetMat4(_uLightViewProj, lightViewProj);
    glUniform1f(_uNormalOffset, texelWorld * 1.5f);
    SetVec3(_uLightDir, lighting.direction);
    SetVec3(_uLightColor, lighting.color);
    SetVec3(_uSky, lighting.sky);
    SetVec3(_uGround, lighting.ground);
    SetVec3(_uCameraPos, camera->transform().position());
    // At full strength a shadow still lets 15 % of the key light through.
    glUniform1f(_uShadowStrength, shadowed ? 0.85f : 0.0f);
    glUniform2f(_uShadowTexel, 1.0f / kShadowMapSize, 1.0f / kShadowMapSize);
    // The two samplers have different types and must point at different texture units, or GL
    // rejects the draw.
    glUniform1i(_uTexture, 0);
    glUniform1i(_uShadowMap, 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _shadow.texture());

    // Nearest first, the room's large surfaces (floor, walls) last: the depth
    // test then rejects what lies behind before it is shaded.
    for (Surface& s : _opaque) s.viewDepth = view.MultiplyPoint(s.centre).z - (s.backdrop ? 1000.0f : 0.0f);
    std::stable_sort(_opaque.begin(), _opaque.end(),
                     [](const Surface& a, const Surface& b) { return a.viewDepth > b.viewDepth; });
    for (Surface& s : _opaque) {
        DrawSurface(frame, s, false);
        bool anyTransparent = false;
        for (const auto& m : s.renderer->materials)
            anyTransparent = anyTransparent || (m && m->shading == Material::Shading::Transparent);
        if (anyTransparent) _transparent.push_back(s);
    }
    if (!_transparent.empty()) {
        // Farthest first (view space looks down −z: the most negative z).
        std::stable_sort(_transparent.begin(), _transparent.end(),
                         [](const Surface& a, const Surface& b) { return a.viewDepth < b.viewDepth; });
        glEnable(GL_BLEND);
        // Alpha has its own factors so that it adds up as coverage: 0.5 over an opaque 1 gives 0.5
        // + 0.5 = 1, where the colour factors would give 0.75 and leave the target partly
        // see-through.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent surfaces are still tested against the opaque depth but write none, so they
        // do not cut holes in one another.
        glDepthMask(GL_FALSE);
        for (const Surface& s : _transparent) DrawSurface(frame, s, true);
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    // Leaves unit 0 active, the one the overlay program's u_texture was set to read.
    glActiveTexture(GL_TEXTURE0);

    // Set again because the block above is skipped when nothing is transparent.
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawParticles(frame, *camera, viewProj);
    DrawWorldLabels(frame, viewProj);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace pd
