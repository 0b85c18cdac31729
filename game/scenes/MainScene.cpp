// The game scene "Main", built in this order:
//   1. the world and the UI objects (MainSceneWorld.cpp, MainSceneUi.cpp),
//      then the stage HUD and the language row in them (MainSceneHud.cpp);
//   2. the components, in attach order (MainSceneAttachOrder.cpp);
//   3. the poses from content/layout/Main.json, and the content checks that
//      need the scene;
//   4. the binding sequence (installers, injection), then the builders'
//      wiring steps, which need the layout and the bound config.

#include "game/scenes/MainScene.h"

#include "engine/app/Log.h"
#include "engine/config/AssetDatabase.h"
#include "game/contest/DisplayItemConfig.h"
#include "game/core/SceneInstallerList.h"
#include "game/devtools/ScriptableInspectorConfig.h"
#include "game/painting/PaintingConfig.h"
#include "game/publisher/ZelkRemoteConfig.h"
#include "game/scenes/MainSceneAttachOrder.h"
#include "game/scenes/MainSceneContest.h"
#include "game/scenes/MainSceneDevTools.h"
#include "game/scenes/MainSceneHud.h"
#include "game/scenes/MainSceneObjects.h"
#include "game/scenes/MainScenePublisher.h"
#include "game/scenes/MainSceneUi.h"
#include "game/scenes/MainSceneWorld.h"
#include "game/scenes/SceneLayout.h"
#include "game/stages/StageHudConfig.h"
#include "packages/di/SceneInjection.h"

namespace pd {

namespace {

constexpr const char* kStageHudConfigName = "StageHudConfig";

bool CheckItemsFitThePalette(const AssetDatabase& assets, ConfigErrors& errors) {
    bool ok = true;
    for (const DisplayItemConfig* item : assets.All<DisplayItemConfig>())
        if (item->itemColors.size() > static_cast<size_t>(kPaintSpots)) {
            errors.Add(item->sourceFile(), "itemColors",
                       "has " + std::to_string(item->itemColors.size()) + " colours; the palette has " +
                           std::to_string(kPaintSpots) + " spawn points");
            ok = false;
        }
    return ok;
}

}  // namespace

const std::vector<std::string>& MainSceneInstallerTypes() {
    // One for each config that the scene's components receive by injection.
    static const std::vector<std::string> types = {
        "StagesInstaller",           "DisplayInstaller",    "PaintingInstaller",  "InputInstaller",
        "CameraInstaller",           "MusicInstaller",      "SFXInstaller",       "HapticFeedbackInstaller",
        "ZelkRemoteConfigInstaller", "EnemyInstaller",      "RevealingInstaller", "JudgesInstaller",
        "CharactersInstaller",       "TranslationInstaller"};
    return types;
}

bool BuildMainScene(Scene& scene, AssetDatabase& assets, const std::string& layoutFile) {
    auto* installerList = assets.Find<SceneInstallerList>(kMainSceneInstallerList);
    if (!installerList) {
        Log::Error(std::string("Scene set-up: no SceneInstallerList named \"") + kMainSceneInstallerList +
                   "\" in the content");
        return false;
    }
    MainSceneObjects objects;
    BuildMainWorld(scene, objects);
    BuildMainUi(scene, objects);
    BuildMainHud(scene, objects);
    AttachMainSceneComponents(scene, objects);

    ConfigErrors errors;
    ApplySceneLayout(scene, layoutFile, errors);
    CheckItemsFitThePalette(assets, errors);
    if (!errors.empty()) return false;

    DiContainer container;
    if (!BindScene(scene, installerList->installers, container).empty()) return false;
    const PaintingConfig* painting = container.Resolve<PaintingConfig>();
    if (!painting) {
        Log::Error("Scene set-up: no installer of the scene registers a PaintingConfig");
        return false;
    }
    WireMainWorld(objects, *painting);
    WireMainUi(objects);
    WireContest(objects);
    WireMainHud(objects, assets.Find<StageHudConfig>(kStageHudConfigName));
    WireMainDevTools(objects, assets.Find<ScriptableInspectorConfig>(kInspectorConfigAssetName));
    ZelkRemoteConfig* features = container.Resolve<ZelkRemoteConfig>();
    if (!features) {
        Log::Error("Scene set-up: no installer of the scene registers a ZelkRemoteConfig");
        return false;
    }
    return WireMainPublisher(objects, *features, errors);
}

}  // namespace pd
