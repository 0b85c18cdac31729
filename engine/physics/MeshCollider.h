#pragma once
// Exact ray test against a mesh's triangles, with the hit's uv
// interpolated from the triangle's vertices (textureCoord), which is how
// paint finds the texel under a brush.
//
// Both faces of a triangle are hit (the reported normal faces the ray).
// Triangles with out-of-range indices are skipped. The mesh's local bounds
// are cached per mesh version: bump Mesh::version after editing positions.

#include <cstdint>
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderFwd.h"

namespace pd {

class MeshCollider : public Collider {
    PD_COMPONENT(MeshCollider)
public:
    MeshCollider() = default;
    MeshCollider(const MeshCollider& o) : Collider(o), mesh(o.mesh) {}

    /// The mesh to test; when none, the mesh of the Renderer on the same object.
    std::shared_ptr<Mesh> mesh;

    /// The mesh in use now (see above), or nullptr.
    const Mesh* activeMesh() const;

    bool Raycast(const Ray& worldRay, float maxDistance, RaycastHit& hit) const override;

protected:
    bool LocalBoundingSphere(Vec3& centre, float& radius) const override;

private:
    /// Brings the cached local bounds up to date with `m`.
    void UpdateBounds(const Mesh& m) const;

    // The Renderer on the object, as of GameObject::structureVersion() _rendererVersion.
    mutable const Renderer* _renderer = nullptr;
    mutable uint64_t _rendererVersion = 0;
    mutable bool _rendererKnown = false;

    mutable const Mesh* _boundsMesh = nullptr;
    mutable uint64_t _boundsVersion = 0;
    mutable std::size_t _boundsCount = 0;
    mutable Vec3 _boundsMin{}, _boundsMax{};
    mutable Vec3 _sphereCentre{};  // the bounding sphere of those bounds
    mutable float _sphereRadius = 0;
};

}  // namespace pd
