#pragma once
// Templates by name: object trees built in code at start, outside every
// scene, so they never tick; only copied with Scene::Instantiate.

#include <map>
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"

namespace pd {

class TemplateRegistry {
public:
    /// Takes ownership; replaces a template of the same name.
    GameObject& Add(std::unique_ptr<GameObject> root);
    /// Builds an empty template root to fill in.
    GameObject& Create(const std::string& name);
    const GameObject* Find(const std::string& name) const;
    void Clear() { _templates.clear(); }
    const std::map<std::string, std::unique_ptr<GameObject>>& all() const { return _templates; }

    /// The registry the content loader resolves template names against.
    static TemplateRegistry& Main();

private:
    std::map<std::string, std::unique_ptr<GameObject>> _templates;
};

}  // namespace pd
