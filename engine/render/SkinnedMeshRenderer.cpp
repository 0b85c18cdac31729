/*
 * Keeps one weight per blend shape and turns mesh plus weights into a deformed mesh. The weight
 * list can lag behind the mesh, so each method that reads or writes it calls SyncWeights() first.
 * The getter and setter check the index against the current mesh before that. BakeMesh() adds the
 * scaled deltas to a copy of the arrays, leaving the source mesh as it was unless it is also the
 * target.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <string>

#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"

namespace pd {

namespace {
void WarnIndex(const char* where, int index, int count, const Component& c) {
    Log::Warning(std::string("SkinnedMeshRenderer::") + where + "(): blend shape " + std::to_string(index) +
                 " does not exist on \"" + c.gameObject().name() + "\" (it has " + std::to_string(count) + ")");
}
}  // namespace

int SkinnedMeshRenderer::blendShapeCount() const { return mesh ? static_cast<int>(mesh->blendShapes.size()) : 0; }

// mesh is a public field and can be swapped without notice, so the length is corrected on use.
// Going from 3 shapes to 5 keeps three weights and adds two zeros; going to 2 drops the third for
// good.
void SkinnedMeshRenderer::SyncWeights() const {
    const auto count = static_cast<std::size_t>(blendShapeCount());
    if (_weights.size() != count) _weights.resize(count, 0.0f);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    const int count = blendShapeCount();
    if (index < 0 || index >= count) {
        WarnIndex("GetBlendShapeWeight", index, count, *this);
        return 0.0f;
    }
    SyncWeights();
    return _weights[static_cast<std::size_t>(index)];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    const int count = blendShapeCount();
    if (index < 0 || index >= count) {
        WarnIndex("SetBlendShapeWeight", index, count, *this);
        return;
    }
    SyncWeights();
    // NaN is treated as 0 so the weight stays within range.
    _weights[static_cast<std::size_t>(index)] = weight == weight ? std::clamp(weight, 0.0f, 100.0f) : 0.0f;
}

const std::vector<float>& SkinnedMeshRenderer::weights() const {
    SyncWeights();
    return _weights;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
    const uint64_t nextVersion = out.version + 1;
    if (!mesh) {
        out.Clear();
        return;
    }
    if (&out == mesh.get()) {  // baking into the source itself: go through a copy
        Mesh baked;
        // baked is a local mesh, so this call takes the normal path. Without the detour,
        // out.blendShapes.clear() would erase the deltas before they are read.
        BakeMesh(baked);
        baked.version = nextVersion;
        out = std::move(baked);
        return;
    }
    const Mesh& src = *mesh;
    out.SetName(src.name());
    out.positions = src.positions;
    out.normals = src.normals;
    out.uvs = src.uvs;
    out.colors = src.colors;
    out.indices = src.indices;
    out.submeshes = src.submeshes;
    out.blendShapes.clear();
    SyncWeights();
    bool normalsMoved = false;
    for (std::size_t s = 0; s < src.blendShapes.size(); ++s) {
        // A weight of 50 gives 0.5, so a delta of (0, 2, 0) lifts the vertex by 1.
        const float w = _weights[s] / 100.0f;
        if (w == 0.0f) continue;
        const Mesh::BlendShape& shape = src.blendShapes[s];
        const std::size_t np = std::min(shape.deltaPositions.size(), out.positions.size());
        for (std::size_t i = 0; i < np; ++i) out.positions[i] += shape.deltaPositions[i] * w;
        const std::size_t nn = std::min(shape.deltaNormals.size(), out.normals.size());
        for (std::size_t i = 0; i < nn; ++i) out.normals[i] += shape.deltaNormals[i] * w;
        normalsMoved = normalsMoved || nn > 0;
    }
    if (normalsMoved)
        for (Vec3& n : out.normals) {
            const Vec3 u = n.Normalized();
            n = u == Vec3{} ? Vec3::Up() : u;
        }
    out.RecalculateBounds();
    out.version = nextVersion;
}

}  // namespace pd
