#pragma once
// Draws a mesh with materials: material slot i draws submesh i. Drawn while
// the object is active in the hierarchy and the component is enabled.
// Headless nothing draws, but the model is the same.

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace pd {

class Renderer : public Component {
    PD_COMPONENT(Renderer)
public:
    Renderer() = default;
    Renderer(const Renderer& o) : Component(o), mesh(o.mesh), materials(o.materials) {}

    /// Shared with every copy of the template; none draws nothing.
    std::shared_ptr<Mesh> mesh;
    /// Shared materials; a copy of a template shares them too.
    std::vector<std::shared_ptr<Material>> materials;

    /// Slot 0, or nullptr when there is none.
    std::shared_ptr<Material> sharedMaterial() const { return materials.empty() ? nullptr : materials[0]; }
    /// Slot 0 as a material of this renderer's own: on the first call (and
    /// whenever slot 0 was replaced since) slot 0 is replaced by a copy.
    /// A renderer without materials gets a new white one.
    std::shared_ptr<Material> material();
    /// Sets slot `index` (≥ 0), growing the list with empty slots as needed.
    void SetMaterial(int index, std::shared_ptr<Material> m);
    void SetMaterials(std::vector<std::shared_ptr<Material>> list) { materials = std::move(list); }
    int materialCount() const { return static_cast<int>(materials.size()); }

    /// Whether it would be drawn now: enabled, active in the hierarchy, with a mesh.
    bool isVisible() const;

private:
    const Material* _ownCopy = nullptr;  // slot 0's copy made by material()
};

}  // namespace pd
