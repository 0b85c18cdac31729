#pragma once
// What field readers need while a config file is read: where problems go,
// and the services that resolve names (assets, templates, resources).

#include <functional>
#include <string>
#include <vector>

#include "engine/config/ConfigError.h"

namespace pd {

class AssetDatabase;
class ResourceLoaders;
class TemplateRegistry;

struct LoadContext {
    std::string file;
    ConfigErrors* errors = nullptr;
    AssetDatabase* assets = nullptr;
    TemplateRegistry* templates = nullptr;
    ResourceLoaders* resources = nullptr;
    /// References to other assets are resolved once every file is read.
    std::vector<std::function<void()>>* fixups = nullptr;
    /// The field being read may be none: null is accepted for a reference,
    /// template or resource (and for the entries of a list of them).
    bool noneAllowed = false;

    void Error(const std::string& fieldPath, std::string problem) const {
        if (errors) errors->Add(file, fieldPath, std::move(problem));
    }
};

}  // namespace pd
