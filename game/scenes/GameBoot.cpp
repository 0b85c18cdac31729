#include "game/scenes/GameBoot.h"

#include <filesystem>

#include "engine/app/Log.h"
#include "engine/app/SceneManager.h"
#include "engine/config/AssetDatabase.h"
#include "engine/config/FieldCodec.h"
#include "engine/config/JsonText.h"
#include "engine/config/ResourceLoaders.h"
#include "engine/config/TemplateRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "game/scenes/GameConfigTypes.h"
#include "game/scenes/GameTemplates.h"
#include "game/scenes/MainScene.h"

namespace pd {

namespace {

/// Textures are PNG files; materials are small JSON files
/// {"color": [r, g, b, a], "shading": "Lit|Unlit|Transparent", "smoothness": s}.
void RegisterResourceLoaders(ResourceLoaders& resources) {
    resources.Register<Texture>([](const std::string& path, std::string* error) -> std::shared_ptr<Texture> {
        auto t = Texture2D::LoadFromFile(path, error);
        if (t) t->SetName(std::filesystem::path(path).stem().string());
        return t;
    });
    resources.Register<Material>([](const std::string& path, std::string* error) -> std::shared_ptr<Material> {
        std::string text;
        if (!ReadTextFile(path, text, error)) return nullptr;
        auto j = ParseJsonText(text, error);
        if (!j) return nullptr;
        auto m = std::make_shared<Material>(std::filesystem::path(path).stem().string());
        ConfigErrors problems;
        LoadContext ctx;
        ctx.file = path;
        ctx.errors = &problems;
        for (auto it = j->begin(); j->is_object() && it != j->end(); ++it) {
            if (it.key() == "color")
                FieldCodec<Color>::FromJson(*it, m->color, ctx, it.key());
            else if (it.key() == "smoothness")
                FieldCodec<float>::FromJson(*it, m->smoothness, ctx, it.key());
            else if (it.key() == "shading" && it->is_string() && *it == "Unlit")
                m->shading = Material::Shading::Unlit;
            else if (it.key() == "shading" && it->is_string() && *it == "Transparent")
                m->shading = Material::Shading::Transparent;
            else if (!(it.key() == "shading" && it->is_string() && *it == "Lit"))
                problems.Add(path, it.key(), "unknown material setting (color, shading, smoothness)");
        }
        if (!j->is_object()) problems.Add(path, "", "expected an object");
        if (!problems.empty()) {
            if (error) *error = problems.all().front().ToString();
            return nullptr;
        }
        return m;
    });
}

}  // namespace

int BootGame(const GameOptions& options) {
    static const ConfigTypeRegistry types = [] {
        ConfigTypeRegistry t;
        RegisterGameConfigTypes(t);
        return t;
    }();

    ConfigErrors errors;
    std::error_code ec;
    if (!std::filesystem::is_directory(options.contentDir + "/config", ec)) {
        errors.Add(options.contentDir, "", "not a content folder (it has no config/ folder)");
        return 3;
    }
    ResourceLoaders& resources = ResourceLoaders::Main();
    resources.SetContentDir(options.contentDir);
    RegisterResourceLoaders(resources);
    if (options.adjustResourceLoaders) options.adjustResourceLoaders(resources);
    TemplateRegistry::Main().Clear();
    BuildGameTemplates(TemplateRegistry::Main());

    AssetDatabase& assets = AssetDatabase::Main();
    assets.Clear();
    AssetDatabase::Services services{&types, &TemplateRegistry::Main(), &resources};
    assets.LoadFolder(options.contentDir + "/config", services, errors);
    if (!errors.empty()) {
        Log::Error("The content has " + std::to_string(errors.size()) + " problem(s); the game cannot start");
        return 3;
    }

    const std::string layout = options.contentDir + "/layout/Main.json";
    SceneManager::Register("Main",
                           [layout](Scene& scene) { return BuildMainScene(scene, AssetDatabase::Main(), layout); });
    SceneManager::LoadScene("Main");
    return 0;
}

void ShutdownGame() {
    SceneManager::UnloadActive();
    AssetDatabase::Main().Clear();
    TemplateRegistry::Main().Clear();
    ResourceLoaders::Main().ClearCache();
}

}  // namespace pd
