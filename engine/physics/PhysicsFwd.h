#pragma once
// Forward declarations of the physics module, for headers that only pass
// pointers around.

namespace pd {
struct Ray;
struct RaycastHit;
class Collider;
class SphereCollider;
class BoxCollider;
class MeshCollider;
class Physics;
}  // namespace pd
