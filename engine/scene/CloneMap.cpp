/*
 * Copies a template subtree in two passes: CopyTree() builds objects and cloned components
 * top-down while filling the map, then CloneTree() redirects the copies' references.
 */
#include "engine/scene/CloneMap.h"

namespace pd {

namespace {
std::unique_ptr<GameObject> CopyTree(const GameObject& src, CloneMap& map, std::vector<Component*>& copies);
}

std::unique_ptr<GameObject> CloneTree(const GameObject& src, CloneMap& map) {
    std::vector<Component*> copies;
    auto root = CopyTree(src, map, copies);
    // Waits until the whole tree is mapped, since a component may refer to an object that is
    // copied after it.
    for (Component* c : copies) c->RemapReferences(map);
    return root;
}

namespace {
std::unique_ptr<GameObject> CopyTree(const GameObject& src, CloneMap& map, std::vector<Component*>& copies) {
    // Deferred children must exist before the loops below read them.
    src.FinishBuilding();
    auto dst = std::make_unique<GameObject>(src.name());
    map.Add(src, *dst);
    dst->SetActive(src.activeSelf());
    const Transform& st = src.transform();
    dst->transform().SetLocalPose(st.localPosition(), st.localRotation(), st.localScale());
    for (const auto& c : src.components()) {
        std::unique_ptr<Component> copy = c->Clone();
        copies.push_back(copy.get());
        dst->AdoptComponent(std::move(copy));
    }
    for (const auto& ch : src.children()) dst->AdoptChild(CopyTree(*ch, map, copies));
    return dst;
}
}  // namespace

}  // namespace pd
