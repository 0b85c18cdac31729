/*
 * Gives a renderer its own copy of slot 0 on request, grows the slot list and tells whether the
 * renderer would draw.
 */
#include "engine/render/Renderer.h"

#include <cassert>

#include "engine/scene/GameObject.h"

namespace pd {

std::shared_ptr<Material> Renderer::material() {
    if (materials.empty()) materials.emplace_back();
    // _ownCopy is only compared, never dereferenced, so it may still hold the address of a
    // material that has since been released.
    if (!materials[0] || materials[0].get() != _ownCopy) {
        materials[0] = materials[0] ? Material::Copy(*materials[0]) : std::make_shared<Material>("Default");
        _ownCopy = materials[0].get();
    }
    return materials[0];
}

void Renderer::SetMaterial(int index, std::shared_ptr<Material> m) {
    assert(index >= 0 && "pd::Renderer::SetMaterial(): negative slot");
    if (index < 0) return;
    const auto slot = static_cast<std::size_t>(index);
    if (slot >= materials.size()) materials.resize(slot + 1);
    materials[slot] = std::move(m);
}

bool Renderer::isVisible() const { return enabled() && mesh && gameObject().activeInHierarchy(); }

}  // namespace pd
