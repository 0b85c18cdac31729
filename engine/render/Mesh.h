#pragma once
// Triangle geometry in the object's local space.
//
// Vertex attributes are parallel arrays: positions is required; normals,
// uvs and colors are either empty or as long as positions. indices holds
// three entries per triangle. Front faces are wound clockwise as seen from
// the front, so Cross(b − a, c − a) points out of the front face.
//
// Submeshes are index ranges {first index, index count}; material slot i
// draws submesh i. With submeshes empty the whole index list is one submesh.
//
// Whoever edits the arrays increments `version` (MarkChanged()), so the GL
// backend re-uploads and colliders refresh their cached bounds.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace pd {

class Mesh {
public:
    /// A named set of per-vertex offsets, applied by SkinnedMeshRenderer
    /// with weight / 100. Delta arrays are as long as positions (a shorter
    /// array leaves the remaining vertices alone; deltaNormals may be empty).
    struct BlendShape {
        std::string name;
        std::vector<Vec3> deltaPositions, deltaNormals;
    };

    enum class NormalMode {
        Smooth,  ///< each vertex gets the area-weighted mean of its triangles' normals
        Flat,    ///< every triangle gets vertices of its own first, so facets stay sharp
    };

    /// Shown by traces and logs (channel traces print a mesh by this name).
    const std::string& name() const { return _name; }
    void SetName(std::string n) { _name = std::move(n); }

    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<uint32_t> indices;
    std::vector<BlendShape> blendShapes;
    std::vector<std::pair<uint32_t, uint32_t>> submeshes;

    /// Local-space bounding box of positions, as of the last RecalculateBounds().
    Vec3 boundsMin{}, boundsMax{};
    /// Incremented by every change; see the note above.
    uint64_t version = 0;

    int vertexCount() const { return static_cast<int>(positions.size()); }
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    /// At least 1.
    int submeshCount() const { return submeshes.empty() ? 1 : static_cast<int>(submeshes.size()); }
    /// {first index, index count} of submesh i (the whole list when there are no submeshes).
    std::pair<uint32_t, uint32_t> GetSubmesh(int i) const;
    /// Index of the blend shape with this name, or −1.
    int GetBlendShapeIndex(const std::string& shapeName) const;

    void MarkChanged() { ++version; }
    void Clear();
    void RecalculateBounds();
    /// Recomputes normals from the triangles. Flat first splits shared
    /// vertices (every attribute and blend-shape delta is carried along),
    /// so the vertex count becomes three per triangle.
    void RecalculateNormals(NormalMode mode = NormalMode::Smooth);

    /// Checks the invariants above. On a problem returns false and sets
    /// `*error` (if given) to a message naming the mesh and the problem.
    bool Validate(std::string* error = nullptr) const;

private:
    std::string _name;
};

}  // namespace pd
