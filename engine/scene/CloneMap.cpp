#include "engine/scene/CloneMap.h"

namespace pd {

namespace {
std::unique_ptr<GameObject> CopyTree(const GameObject& src, CloneMap& map, std::vector<Component*>& copies,
                                     std::vector<const Component*>& originals);
}

std::unique_ptr<GameObject> CloneTree(const GameObject& src, CloneMap& map) {
    std::vector<Component*> copies;
    std::vector<const Component*> originals;
    auto root = CopyTree(src, map, copies, originals);
    for (Component* c : copies) c->RemapReferences(map);
    return root;
}

namespace {
std::unique_ptr<GameObject> CopyTree(const GameObject& src, CloneMap& map, std::vector<Component*>& copies,
                                     std::vector<const Component*>& originals) {
    auto dst = std::make_unique<GameObject>(src.name());
    map.Add(src, *dst);
    dst->SetActive(src.activeSelf());
    const Transform& st = src.transform();
    dst->transform().SetLocalPose(st.localPosition(), st.localRotation(), st.localScale());
    for (const auto& c : src.components()) {
        std::unique_ptr<Component> copy = c->Clone();
        copies.push_back(copy.get());
        originals.push_back(c.get());
        dst->AdoptComponent(std::move(copy));
    }
    for (const auto& ch : src.children()) dst->AdoptChild(CopyTree(*ch, map, copies, originals));
    return dst;
}
}  // namespace

}  // namespace pd
