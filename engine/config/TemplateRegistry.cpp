/*
 * Keeps object trees by name and owns them; lookups hand out plain pointers to the owned roots.
 */
#include "engine/config/TemplateRegistry.h"

namespace pd {

GameObject& TemplateRegistry::Add(std::unique_ptr<GameObject> root) {
    // Taken before the move empties `root`; the object itself keeps its address.
    GameObject& ref = *root;
    _templates[root->name()] = std::move(root);
    return ref;
}

GameObject& TemplateRegistry::Create(const std::string& name) { return Add(std::make_unique<GameObject>(name)); }

const GameObject* TemplateRegistry::Find(const std::string& name) const {
    auto it = _templates.find(name);
    return it == _templates.end() ? nullptr : it->second.get();
}

TemplateRegistry& TemplateRegistry::Main() {
    static TemplateRegistry registry;
    return registry;
}

}  // namespace pd
