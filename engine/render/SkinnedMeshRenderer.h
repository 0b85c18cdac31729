#pragma once
// A renderer whose mesh is deformed by blend-shape weights (0 … 100 each).
// The drawn shape is BakeMesh(): positions + Σ weight / 100 × deltas.

#include <vector>

#include "engine/render/Renderer.h"

namespace pd {

class SkinnedMeshRenderer : public Renderer {
    PD_COMPONENT(SkinnedMeshRenderer)
public:
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(const SkinnedMeshRenderer& o) = default;

    /// The mesh's blend-shape count (0 without a mesh).
    int blendShapeCount() const;
    /// The weight of blend shape `index`; 0 until set. An index outside the
    /// mesh's blend shapes logs a warning and gives 0.
    float GetBlendShapeWeight(int index) const;
    /// Stores `weight` clamped to [0, 100]. An index outside the mesh's
    /// blend shapes logs a warning and changes nothing.
    void SetBlendShapeWeight(int index, float weight);
    /// One weight per blend shape of the current mesh.
    const std::vector<float>& weights() const;

    /// Writes the deformed mesh into `out` (which may be reused between
    /// calls without reallocating): the mesh's arrays with the weighted
    /// deltas added, normals renormalised, no blend shapes, version bumped.
    /// Without a mesh `out` is cleared.
    void BakeMesh(Mesh& out) const;

private:
    void SyncWeights() const;
    mutable std::vector<float> _weights;
};

}  // namespace pd
