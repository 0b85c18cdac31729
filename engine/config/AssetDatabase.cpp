/*
 * Turns JSON files into typed config assets that the database owns and finds by name. LoadFolder
 * lists and sorts the paths, LoadFiles reads each file and hands its text to LoadText, and
 * LoadText builds the asset through its TypeDescription and registers it. Fixups queue up while
 * files are read and run once after the last one, and only then does Validate check the loaded
 * assets. Problems gather in the caller's ConfigErrors instead of ending the load.
 */
#include "engine/config/AssetDatabase.h"

#include <algorithm>
#include <filesystem>

#include "engine/config/JsonText.h"
#include "engine/config/TypeDescription.h"

namespace pd {

// Keeps only the address, so the description must outlive the registry. A second description with
// the same name replaces the first.
void ConfigTypeRegistry::Add(const TypeDescription& d) { _types[d.name()] = &d; }

const TypeDescription* ConfigTypeRegistry::Find(std::string_view typeName) const {
    auto it = _types.find(typeName);
    return it == _types.end() ? nullptr : it->second;
}

// The index is keyed by the name at this moment, so the name must be set before the call. Moving
// the pointer into the list leaves the asset where it is, so `ref` and the index entry stay valid.
ConfigAsset& AssetDatabase::Add(std::unique_ptr<ConfigAsset> asset) {
    ConfigAsset& ref = *asset;
    _byName[ref.name()] = &ref;
    _assets.push_back(std::move(asset));
    return ref;
}

ConfigAsset* AssetDatabase::FindAny(std::string_view name) const {
    auto it = _byName.find(name);
    return it == _byName.end() ? nullptr : it->second;
}

// Destroys the assets, so pointers handed out earlier by FindAny or LoadText dangle afterwards.
void AssetDatabase::Clear() {
    _byName.clear();
    _assets.clear();
}

AssetDatabase& AssetDatabase::Main() {
    static AssetDatabase db;
    return db;
}

// Returns null when no asset was made. A non-null result may still have reported field errors, and
// the caller has to run `fixups` once all files are in.
ConfigAsset* AssetDatabase::LoadText(const std::string& file, std::string_view text, const Services& services,
                                     ConfigErrors& errors, std::vector<std::function<void()>>& fixups) {
    std::string parseError;
    std::optional<Json> parsed = ParseJsonText(text, &parseError);
    if (!parsed) {
        errors.Add(file, "", parseError);
        return nullptr;
    }
    const Json& j = *parsed;
    if (!j.is_object()) {
        errors.Add(file, "", "expected an object {\"type\": ..., \"name\": ..., fields...}, got " + JsonTypeName(j));
        return nullptr;
    }
    auto typeIt = j.find("type");
    if (typeIt == j.end() || !typeIt->is_string()) {
        errors.Add(file, "type", "missing or not a string: every config file names its asset type");
        return nullptr;
    }
    // Without a type registry every type counts as unknown.
    const TypeDescription* type = services.types ? services.types->Find(typeIt->get<std::string>()) : nullptr;
    if (!type) {
        errors.Add(file, "type", "unknown asset type \"" + typeIt->get<std::string>() + "\"");
        return nullptr;
    }
    // "content/config/Apple.json" gives "Apple". An unusable "name" value is reported, but loading
    // goes on under this stem.
    std::string name = std::filesystem::path(file).stem().string();
    if (auto n = j.find("name"); n != j.end()) {
        if (n->is_string() && !n->get<std::string>().empty())
            name = n->get<std::string>();
        else
            errors.Add(file, "name", "expected a non-empty string");
    }
    // Checked before anything is created, so the first asset with a name keeps it and the later
    // file is dropped.
    if (FindAny(name)) {
        const ConfigAsset* other = FindAny(name);
        errors.Add(file, "name", "an asset named \"" + name + "\" already exists (" + other->sourceFile() + ")");
        return nullptr;
    }
    std::unique_ptr<ConfigAsset> asset = type->Create();
    if (!asset) {
        errors.Add(file, "type", "asset type \"" + type->name() + "\" cannot be created from a file");
        return nullptr;
    }
    asset->SetName(name);
    // Validate files its problems under this path and uses it to look up earlier read errors.
    asset->SetSourceFile(file);

    LoadContext ctx;
    ctx.file = file;
    ctx.errors = &errors;
    ctx.assets = this;
    ctx.templates = services.templates;
    ctx.resources = services.resources;
    ctx.fixups = &fixups;
    // Walks the keys of the file, not the fields of the type: a field the file omits keeps the
    // value Create() gave it, and an unknown key does not stop the others from being read.
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "type" || it.key() == "name") continue;
        const FieldDescription* f = type->FindField(it.key());
        if (!f) {
            errors.Add(file, it.key(), "unknown field of " + type->name());
            continue;
        }
        f->readJson(*asset, *it, ctx, it.key());
    }
    return &Add(std::move(asset));
}

bool AssetDatabase::LoadFiles(const std::vector<std::string>& files, const Services& services, ConfigErrors& errors) {
    // The collection may already hold problems from earlier calls, so success is judged by growth,
    // not by emptiness.
    size_t before = errors.size();
    std::vector<std::function<void()>> fixups;
    std::vector<ConfigAsset*> loaded;
    for (const auto& file : files) {
        std::string text, err;
        if (!ReadTextFile(file, text, &err)) {
            errors.Add(file, "", err);
            continue;
        }
        if (ConfigAsset* a = LoadText(file, text, services, errors, fixups)) loaded.push_back(a);
    }
    // Waiting until here lets a file refer to an asset from a later file, and lets validation see
    // the references resolved.
    for (auto& fix : fixups) fix();
    for (ConfigAsset* a : loaded) Validate(*a, errors);
    return errors.size() == before;
}

bool AssetDatabase::LoadFolder(const std::string& folder, const Services& services, ConfigErrors& errors) {
    // Every entry named "*.json" is loaded whatever it is: one that is not a
    // readable regular file (a folder, a FIFO, a loop of links, a file
    // without read permission) is reported by name, and the others still load.
    std::error_code ec;
    std::vector<std::string> files;
    // The error_code forms report failure through `ec` instead of throwing. An error in
    // mid-listing discards the paths found so far.
    std::filesystem::directory_iterator it(folder, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        if (it->path().extension() == ".json") files.push_back(it->path().string());
    if (ec) {
        errors.Add(folder, "", "cannot list the config folder: " + ec.message());
        return false;
    }
    // Directory order is unspecified. Sorting fixes the load order, and with it which of two
    // assets with the same name wins.
    std::sort(files.begin(), files.end());
    return LoadFiles(files, services, errors);
}

namespace {
/// Whether a problem was already reported at `field` or inside it.
bool HasErrorAt(const ConfigErrors& errors, const std::string& file, const std::string& field) {
    for (const auto& e : errors.all()) {
        if (e.file != file || e.fieldPath.compare(0, field.size(), field) != 0) continue;
        // The character after the prefix decides: "items" matches "items" and
        // "items[2].itemColors", but not "itemsMax".
        if (e.fieldPath.size() == field.size() || e.fieldPath[field.size()] == '[' || e.fieldPath[field.size()] == '.')
            return true;
    }
    return false;
}
}  // namespace

void AssetDatabase::Validate(const ConfigAsset& asset, ConfigErrors& errors) {
    const TypeDescription& type = asset.Description();
    for (const auto& f : type.fields()) {
        // One message per problem: a field that could not be read is not
        // also reported as out of bounds.
        if (HasErrorAt(errors, asset.sourceFile(), f.name)) continue;
        std::vector<std::string> problems;
        f.validate(asset, problems);
        for (auto& p : problems) errors.Add(asset.sourceFile(), f.name, std::move(p));
    }
    std::vector<std::string> problems;
    type.ValidateAsset(asset, problems);
    for (auto& p : problems) {
        // Asset checks phrase their problem as "field: problem".
        auto colon = p.find(": ");
        // "minSize: must be set" becomes field "minSize" with problem "must be set". The limit of
        // 64 keeps a colon far into a sentence from being taken for the end of a field name.
        if (colon != std::string::npos && colon < 64)
            errors.Add(asset.sourceFile(), p.substr(0, colon), p.substr(colon + 2));
        else
            errors.Add(asset.sourceFile(), "", std::move(p));
    }
    type.ReportProblems(asset, errors);
}

}  // namespace pd
