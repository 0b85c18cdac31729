#pragma once
// The live config assets of the process, loaded from a folder of JSON
// files, one asset a file:
//   {"type": "PaintingConfig", "name": "PaintingConfig", ...fields}
// ("name" defaults to the file's stem). Loading reads every file, then
// resolves references between assets by name, then checks every bound.
// Each problem is reported once, naming the file, the field path and what
// is wrong; the assets stay usable where they could be read.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/config/ConfigAsset.h"
#include "engine/config/ConfigError.h"

namespace pd {

class TypeDescription;
class ResourceLoaders;
class TemplateRegistry;

/// Asset types by name, for the "type" of a file.
class ConfigTypeRegistry {
public:
    template <class T>
    void Register() {
        Add(T::StaticDescription());
    }
    void Add(const TypeDescription& d);
    const TypeDescription* Find(std::string_view typeName) const;

private:
    std::map<std::string, const TypeDescription*, std::less<>> _types;
};

class AssetDatabase {
public:
    struct Services {
        const ConfigTypeRegistry* types = nullptr;
        TemplateRegistry* templates = nullptr;
        ResourceLoaders* resources = nullptr;
    };

    /// Loads every "*.json" of `folder` (in name order). Returns false when
    /// any problem was found; `errors` lists them all.
    bool LoadFolder(const std::string& folder, const Services& services, ConfigErrors& errors);
    /// Loads the given files (name order kept as given).
    bool LoadFiles(const std::vector<std::string>& files, const Services& services, ConfigErrors& errors);
    /// Reads one asset from JSON text (used by the loader and by tests).
    ConfigAsset* LoadText(const std::string& file, std::string_view text, const Services& services,
                          ConfigErrors& errors, std::vector<std::function<void()>>& fixups);

    /// Adds an asset made in code.
    ConfigAsset& Add(std::unique_ptr<ConfigAsset> asset);

    ConfigAsset* FindAny(std::string_view name) const;
    template <class T>
    T* Find(std::string_view name) const {
        return dynamic_cast<T*>(FindAny(name));
    }
    /// Every asset of type T, in load order.
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> out;
        for (const auto& a : _assets)
            if (auto* t = dynamic_cast<T*>(a.get())) out.push_back(t);
        return out;
    }
    const std::vector<std::unique_ptr<ConfigAsset>>& assets() const { return _assets; }
    void Clear();

    /// Checks every bound of `asset`'s type; problems go to `errors`.
    static void Validate(const ConfigAsset& asset, ConfigErrors& errors);

    /// The assets of the running game.
    static AssetDatabase& Main();

private:
    std::vector<std::unique_ptr<ConfigAsset>> _assets;
    std::map<std::string, ConfigAsset*, std::less<>> _byName;
};

}  // namespace pd
