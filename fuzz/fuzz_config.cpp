// Fuzz target: config asset files. The input is one or more files separated
// by NUL bytes, loaded as one set the way the content loader loads its
// folder: every file read, references between them resolved, every bound
// checked. Every problem is printable, and no null in a file is taken
// silently where its field does not allow none. Then every field is shown as
// text and written back from that text, as the config inspector does.
//
// Resources named by path load through stand-in loaders that touch no file:
// a safe path ending in ".png" is a texture, one ending in ".json" a
// material, anything else is missing.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/config/AssetDatabase.h"
#include "engine/config/ResourceLoaders.h"
#include "engine/config/TemplateRegistry.h"
#include "engine/config/TypeDescription.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "fuzz/FuzzSupport.h"
#include "game/scenes/GameConfigTypes.h"
#include "game/scenes/GameTemplates.h"

namespace pd::fuzz {
namespace {

constexpr size_t kMaxFiles = 64;

bool EndsWith(const std::string& s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

struct ConfigWorld {
    ConfigTypeRegistry types;
    TemplateRegistry templates;
    ResourceLoaders resources;

    ConfigWorld() {
        RegisterGameConfigTypes(types);
        BuildGameTemplates(templates);
        resources.Register<Texture>(
            [](const std::string& path, std::string* error) -> std::shared_ptr<Texture> {
                if (!EndsWith(path, ".png")) {
                    if (error) *error = "no such file";
                    return nullptr;
                }
                auto t = std::make_shared<Texture2D>(1, 1);
                t->SetName(std::filesystem::path(path).stem().string());
                return t;
            },
            ResourceLoaders::FileCheck::None);
        resources.Register<Material>(
            [](const std::string& path, std::string* error) -> std::shared_ptr<Material> {
                if (!EndsWith(path, ".json")) {
                    if (error) *error = "no such file";
                    return nullptr;
                }
                return std::make_shared<Material>(std::filesystem::path(path).stem().string());
            },
            ResourceLoaders::FileCheck::None);
    }
};

/// The inspector's round trip: numbers, booleans, strings and member names
/// read back from their own text unchanged.
void CheckTextRoundTrip(ConfigAsset& asset) {
    for (const FieldDescription& f : asset.Description().fields()) {
        const std::string text = f.readText(asset);
        const bool converts = f.kind == FieldKind::Int || f.kind == FieldKind::Bool || f.kind == FieldKind::String ||
                              f.kind == FieldKind::Enum ||
                              (f.kind == FieldKind::Float && text != "inf" && text != "-inf" && text != "nan");
        const bool written = f.writeFromText(asset, text);
        if (!converts) continue;
        PD_FUZZ_CHECK(written, "a field's own text does not convert back");
        PD_FUZZ_CHECK(f.readText(asset) == text, "a field's text changes on the way back");
    }
}

/// Whether a problem was reported at `field` of `file`.
bool ReportedAt(const ConfigErrors& errors, const std::string& file, const std::string& field) {
    for (const ConfigError& e : errors.all())
        if (e.file == file && e.fieldPath == PrintableText(field)) return true;
    return false;
}

/// A null for a field, or for an entry of a list field, that may not be
/// none is reported at that place.
void CheckNullsAreReported(const ConfigAsset& asset, const std::string& file, std::string_view text,
                           const ConfigErrors& errors) {
    const auto j = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
    if (!j.is_object()) return;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const FieldDescription* f = asset.Description().FindField(it.key());
        if (!f || f->noneAllowed) continue;
        if (it->is_null()) PD_FUZZ_CHECK(ReportedAt(errors, file, it.key()), "a null field is taken silently");
        if (it->is_array() && f->kind == FieldKind::List)
            for (size_t i = 0; i < it->size(); ++i)
                if ((*it)[i].is_null())
                    PD_FUZZ_CHECK(ReportedAt(errors, file, it.key() + "[" + std::to_string(i) + "]"),
                                  "a null list entry is taken silently");
    }
}

}  // namespace
}  // namespace pd::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace pd;
    static fuzz::ConfigWorld world;
    const AssetDatabase::Services services{&world.types, &world.templates, &world.resources};

    AssetDatabase assets;
    ConfigErrors errors;
    std::vector<std::function<void()>> fixups;
    std::vector<ConfigAsset*> loaded;
    std::vector<std::string_view> loadedTexts;
    const auto files = fuzz::SplitAtNul(fuzz::AsText(data, size), fuzz::kMaxFiles);
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string file = "config/Fuzz" + std::to_string(i) + ".json";
        const size_t before = errors.size();
        if (ConfigAsset* asset = assets.LoadText(file, files[i], services, errors, fixups)) {
            loaded.push_back(asset);
            loadedTexts.push_back(files[i]);
            continue;
        }
        PD_FUZZ_CHECK(errors.size() > before, "a file that gives no asset reports no problem");
        const std::string& problem = errors.all()[before].problem;
        if (problem.rfind("malformed JSON", 0) == 0)
            PD_FUZZ_CHECK(problem.rfind("malformed JSON at line ", 0) == 0, "a parse error gives no position");
    }
    for (auto& fix : fixups) fix();
    for (ConfigAsset* asset : loaded) AssetDatabase::Validate(*asset, errors);
    for (const ConfigError& e : errors.all()) {
        PD_FUZZ_CHECK(e.file.rfind("config/Fuzz", 0) == 0, "a problem does not name its file");
        PD_FUZZ_CHECK(!e.problem.empty(), "a problem without a text");
        PD_FUZZ_CHECK(fuzz::IsPrintable(e.ToString()), "a problem is not printable");
    }
    for (size_t i = 0; i < loaded.size(); ++i)
        fuzz::CheckNullsAreReported(*loaded[i], loaded[i]->sourceFile(), loadedTexts[i], errors);
    for (ConfigAsset* asset : loaded) fuzz::CheckTextRoundTrip(*asset);
    world.resources.ClearCache();
    return 0;
}
