/*
 * Tests a ray against a mesh in the mesh's own space and reports the nearest triangle hit in world
 * terms. Raycast asks activeMesh for the mesh, converts the ray, lets UpdateBounds refresh the
 * cached box, and walks the triangles when the ray touches that box. LocalBoundingSphere offers a
 * cheaper bound from the same cache. The caches are mutable and written from const methods, so
 * even queries change shared state.
 */
#include "engine/physics/MeshCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace pd {

namespace {
// Slab test of a local ray against a box; true when some part of [0, maxT] is inside.
bool RayTouchesBox(Vec3 o, Vec3 d, Vec3 lo, Vec3 hi, float maxT) {
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
    const float los[3] = {lo.x, lo.y, lo.z}, his[3] = {hi.x, hi.y, hi.z};
    float t0 = 0.0f, t1 = maxT;
    for (int i = 0; i < 3; ++i) {
        // A little slack so hits on a flat mesh's own plane are kept.
        const float eps = 1e-5f * (1.0f + std::fabs(his[i] - los[i]));
        // Dividing by a near-zero component would give infinity or NaN, so a ray parallel to this
        // slab is decided by its origin alone.
        if (std::fabs(ds[i]) < 1e-30f) {
            if (os[i] < los[i] - eps || os[i] > his[i] + eps) return false;
            continue;
        }
        // From x = -5 along +x, a box from -1 to 1 gives about 4 and 6. With maxT = 3, t1 stays 3,
        // below t0 = 4, so the box is out of reach.
        float a = (los[i] - eps - os[i]) / ds[i], b = (his[i] + eps - os[i]) / ds[i];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    return true;
}
}  // namespace

const Mesh* MeshCollider::activeMesh() const {
    if (mesh) return mesh.get();
    // Which Renderer is on the object changes only with the structure.
    const uint64_t version = GameObject::structureVersion();
    // The flag forces the first lookup whatever the version is, and lets a null result be cached
    // too.
    if (!_rendererKnown || version != _rendererVersion) {
        _renderer = GetComponent<Renderer>();
        _rendererVersion = version;
        _rendererKnown = true;
    }
    // The mesh is read through the renderer on each call, so giving the renderer another mesh
    // needs no structure change to be seen.
    return _renderer ? _renderer->mesh.get() : nullptr;
}

void MeshCollider::UpdateBounds(const Mesh& m) const {
    const std::vector<Vec3>& pos = m.positions;
    // The count also catches vertices added or removed without a version bump.
    if (_boundsMesh == &m && _boundsVersion == m.version && _boundsCount == pos.size()) return;
    _boundsMesh = &m;
    _boundsVersion = m.version;
    _boundsCount = pos.size();
    _boundsMin = _boundsMax = pos.empty() ? Vec3{} : pos[0];
    for (const Vec3& p : pos) {
        _boundsMin = {std::min(_boundsMin.x, p.x), std::min(_boundsMin.y, p.y), std::min(_boundsMin.z, p.z)};
        _boundsMax = {std::max(_boundsMax.x, p.x), std::max(_boundsMax.y, p.y), std::max(_boundsMax.z, p.z)};
    }
    _sphereCentre = (_boundsMin + _boundsMax) * 0.5f;
    // The ray test allows a little slack on flat meshes; so does this.
    _sphereRadius = (_boundsMax - _boundsMin).Length() * 0.5f * 1.0001f + 1e-5f;
}

bool MeshCollider::LocalBoundingSphere(Vec3& centre, float& radius) const {
    const Mesh* m = activeMesh();
    if (!m || m->positions.empty()) return false;
    UpdateBounds(*m);
    centre = _sphereCentre;
    radius = _sphereRadius;
    return true;
}

bool MeshCollider::Raycast(const Ray& worldRay, float maxDistance, RaycastHit& hit) const {
    const Mesh* m = activeMesh();
    // Written as a negated comparison so that a NaN distance is refused along with negative ones.
    if (!m || m->indices.size() < 3 || !(maxDistance >= 0.0f)) return false;
    LocalRay r;
    if (!ToLocal(worldRay, r)) return false;

    const std::vector<Vec3>& pos = m->positions;
    UpdateBounds(*m);
    if (pos.empty() || !RayTouchesBox(r.origin, r.direction, _boundsMin, _boundsMax, maxDistance)) return false;

    // Möller–Trumbore on every triangle, both faces; keep the nearest.
    constexpr float kEdge = 1e-6f;  // barycentric slack so shared edges do not leak
    const std::size_t n = pos.size();
    float bestT = maxDistance;
    std::size_t best = SIZE_MAX;
    float bestU = 0, bestV = 0;
    for (std::size_t t = 0; t + 2 < m->indices.size(); t += 3) {
        const uint32_t i0 = m->indices[t], i1 = m->indices[t + 1], i2 = m->indices[t + 2];
        if (i0 >= n || i1 >= n || i2 >= n) continue;
        const Vec3 e1 = pos[i1] - pos[i0], e2 = pos[i2] - pos[i0];
        const Vec3 p = Vec3::Cross(r.direction, e2);
        const float det = Vec3::Dot(e1, p);
        if (std::fabs(det) < 1e-30f) continue;
        const float inv = 1.0f / det;
        const Vec3 s = r.origin - pos[i0];
        const float u = Vec3::Dot(s, p) * inv;
        if (u < -kEdge || u > 1.0f + kEdge) continue;
        const Vec3 q = Vec3::Cross(s, e1);
        const float v = Vec3::Dot(r.direction, q) * inv;
        if (v < -kEdge || u + v > 1.0f + kEdge) continue;
        const float dist = Vec3::Dot(e2, q) * inv;
        // A first hit exactly at maxDistance counts. After that a tie keeps the earlier triangle,
        // so a ray through the shared edge of triangles 0 and 1 reports 0.
        if (dist < 0.0f || dist > bestT || (dist == bestT && best != SIZE_MAX)) continue;
        bestT = dist;
        best = t;
        bestU = u;
        bestV = v;
    }
    if (best == SIZE_MAX) return false;

    // These indices passed the range check in the loop, so they are used here without another.
    const uint32_t i0 = m->indices[best], i1 = m->indices[best + 1], i2 = m->indices[best + 2];
    const Vec3 faceNormal = Vec3::Cross(pos[i1] - pos[i0], pos[i2] - pos[i0]);
    hit.point = worldRay.GetPoint(bestT);
    hit.normal = NormalToWorld(r, faceNormal, worldRay.direction);
    hit.distance = bestT;
    hit.collider = const_cast<MeshCollider*>(this);
    hit.triangleIndex = static_cast<int>(best / 3);
    if (m->uvs.size() == n) {
        // The weights belong to i0, i1 and i2 in the order w, u, v: u = 0.25 and v = 0.5 leave w =
        // 0.25.
        const float w = 1.0f - bestU - bestV;
        const Vec2 a = m->uvs[i0], b = m->uvs[i1], c = m->uvs[i2];
        hit.textureCoord = {a.x * w + b.x * bestU + c.x * bestV, a.y * w + b.y * bestU + c.y * bestV};
    } else {
        hit.textureCoord = {};
    }
    return true;
}

}  // namespace pd
