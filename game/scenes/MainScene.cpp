#include "game/scenes/MainScene.h"

#include "engine/app/Log.h"
#include "engine/config/AssetDatabase.h"
#include "game/core/SceneInstallerList.h"
#include "game/stages/StagesController.h"
#include "packages/di/SceneInjection.h"

namespace pd {

namespace {
constexpr const char* kInstallerListName = "MainSceneInstallers";
}

bool BuildMainScene(Scene& scene, AssetDatabase& assets) {
    auto* installerList = assets.Find<SceneInstallerList>(kInstallerListName);
    if (!installerList) {
        Log::Error(std::string("Scene set-up: no SceneInstallerList named \"") + kInstallerListName + "\" in the content");
        return false;
    }

    // Attach order is the order of creation below.
    GameObject& stages = scene.CreateObject("StagesController");
    stages.AddComponent<StagesController>();

    DiContainer container;
    return BindScene(scene, installerList->installers, container).empty();
}

}  // namespace pd
