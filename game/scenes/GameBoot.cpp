#include "game/scenes/GameBoot.h"

#include <filesystem>

#include "engine/app/Log.h"
#include "engine/app/SceneManager.h"
#include "engine/config/AssetDatabase.h"
#include "engine/config/ResourceLoaders.h"
#include "engine/config/TemplateRegistry.h"
#include "game/core/GameConfigTypes.h"
#include "game/scenes/MainScene.h"

namespace pd {

int BootGame(const GameOptions& options) {
    static ConfigTypeRegistry types;
    static bool typesRegistered = false;
    if (!typesRegistered) {
        RegisterGameConfigTypes(types);
        typesRegistered = true;
    }

    ConfigErrors errors;
    std::error_code ec;
    if (!std::filesystem::is_directory(options.contentDir + "/config", ec)) {
        errors.Add(options.contentDir, "", "not a content folder (it has no config/ folder)");
        return 3;
    }
    ResourceLoaders& resources = ResourceLoaders::Main();
    resources.SetContentDir(options.contentDir);

    AssetDatabase& assets = AssetDatabase::Main();
    assets.Clear();
    AssetDatabase::Services services{&types, &TemplateRegistry::Main(), &resources};
    assets.LoadFolder(options.contentDir + "/config", services, errors);
    if (!errors.empty()) {
        Log::Error("The content has " + std::to_string(errors.size()) + " problem(s); the game cannot start");
        return 3;
    }

    SceneManager::Register("Main", [](Scene& scene) { return BuildMainScene(scene, AssetDatabase::Main()); });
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
