/*
 * Finds submeshes and blend shapes, derives bounds and normals from the geometry, and checks that
 * the arrays agree with one another. Callers edit the public arrays directly, so bounds and
 * normals are only as fresh as their last recalculation. The methods that rewrite data end in
 * MarkChanged(), while the lookups and Validate() only read. RecalculateNormals() leaves the
 * bounds alone, so code that moves vertices needs RecalculateBounds() too.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace pd {

std::pair<uint32_t, uint32_t> Mesh::GetSubmesh(int i) const {
    // Without submeshes only slot 0 has triangles; any other slot gets an empty range, as an
    // out-of-range index does below.
    if (submeshes.empty()) return {0u, i == 0 ? static_cast<uint32_t>(indices.size()) : 0u};
    if (i < 0 || i >= static_cast<int>(submeshes.size())) return {0u, 0u};
    return submeshes[static_cast<std::size_t>(i)];
}

int Mesh::GetBlendShapeIndex(const std::string& shapeName) const {
    for (std::size_t i = 0; i < blendShapes.size(); ++i)
        if (blendShapes[i].name == shapeName) return static_cast<int>(i);
    return -1;
}

// The name survives, and the version moves on instead of restarting, so a cached copy of the old
// geometry cannot match it.
void Mesh::Clear() {
    positions.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    indices.clear();
    blendShapes.clear();
    submeshes.clear();
    boundsMin = boundsMax = {};
    MarkChanged();
}

void Mesh::RecalculateBounds() {
    if (positions.empty()) {
        boundsMin = boundsMax = {};
    } else {
        boundsMin = boundsMax = positions[0];
        for (const Vec3& p : positions) {
            boundsMin = {std::min(boundsMin.x, p.x), std::min(boundsMin.y, p.y), std::min(boundsMin.z, p.z)};
            boundsMax = {std::max(boundsMax.x, p.x), std::max(boundsMax.y, p.y), std::max(boundsMax.z, p.z)};
        }
    }
    MarkChanged();
}

namespace {
// Gives each index its own copy of the value it refers to: values {p, q, r} with indices {0, 2, 2}
// become {p, r, r}. An empty array stays empty, and an index past a short delta array yields a
// zero delta.
template <class T>
void SplitAttribute(std::vector<T>& values, const std::vector<uint32_t>& indices) {
    if (values.empty()) return;
    std::vector<T> out;
    out.reserve(indices.size());
    for (uint32_t i : indices) out.push_back(i < values.size() ? values[i] : T{});
    values = std::move(out);
}
}  // namespace

void Mesh::RecalculateNormals(NormalMode mode) {
    const std::size_t n = positions.size();
    if (mode == NormalMode::Flat) {
        SplitAttribute(positions, indices);
        SplitAttribute(uvs, indices);
        SplitAttribute(colors, indices);
        for (BlendShape& shape : blendShapes) {
            SplitAttribute(shape.deltaPositions, indices);
            SplitAttribute(shape.deltaNormals, indices);
        }
        // Renumbered last, because every split above reads the old indices. Their count and order
        // stay the same, so submesh ranges still hold.
        for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<uint32_t>(i);
    }
    const std::size_t count = mode == NormalMode::Flat ? positions.size() : n;
    std::vector<Vec3> sum(count);
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
        // A triangle with an index out of range adds nothing to the sums.
        if (a >= count || b >= count || c >= count) continue;
        // The cross product's length is twice the area: larger faces weigh more.
        const Vec3 face = Vec3::Cross(positions[b] - positions[a], positions[c] - positions[a]);
        sum[a] += face;
        sum[b] += face;
        sum[c] += face;
    }
    normals.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3 nrm = sum[i].Normalized();
        // Unused vertices and those with only zero-area triangles have no direction to normalize,
        // so they point up.
        normals[i] = nrm == Vec3{} ? Vec3::Up() : nrm;
    }
    MarkChanged();
}

bool Mesh::Validate(std::string* error) const {
    auto fail = [&](const std::string& problem) {
        if (error) *error = "mesh \"" + _name + "\": " + problem;
        return false;
    };
    const std::size_t n = positions.size();
    if (!normals.empty() && normals.size() != n) return fail("normals do not match the vertex count");
    if (!uvs.empty() && uvs.size() != n) return fail("uvs do not match the vertex count");
    if (!colors.empty() && colors.size() != n) return fail("colors do not match the vertex count");
    if (indices.size() % 3 != 0) return fail("the index count is not a multiple of 3");
    for (std::size_t i = 0; i < indices.size(); ++i)
        if (indices[i] >= n)
            return fail("index " + std::to_string(i) + " refers to vertex " + std::to_string(indices[i]) + " of " +
                        std::to_string(n));
    for (std::size_t s = 0; s < submeshes.size(); ++s) {
        const auto [first, cnt] = submeshes[s];
        // The sum is taken in 64 bits: first 4294967295 with count 3 would wrap to 2 in 32 bits
        // and pass as in range.
        if (static_cast<uint64_t>(first) + cnt > indices.size() || first % 3 != 0 || cnt % 3 != 0)
            return fail("submesh " + std::to_string(s) + " is not a whole range of triangles");
    }
    for (const BlendShape& shape : blendShapes)
        if (shape.deltaPositions.size() > n || shape.deltaNormals.size() > n)
            return fail("blend shape \"" + shape.name + "\" has more deltas than vertices");
    return true;
}

}  // namespace pd
