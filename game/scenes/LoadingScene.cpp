/*
 * Builds the loading scene's objects in code and then poses them from a layout file. The
 * components that start the SDK and resolve the feature flags are created before the screen, in an
 * order they depend on; the flag list itself is an asset that stays in the asset database.
 */
#include "game/scenes/LoadingScene.h"

#include "engine/app/Log.h"
#include "engine/config/AssetDatabase.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/publisher/ZelkGameLoader.h"
#include "game/publisher/ZelkInitializer.h"
#include "game/publisher/ZelkRemoteConfigController.h"
#include "game/scenes/SceneLayout.h"
#include "game/scenes/UiBuilders.h"

namespace pd {

namespace {

const Color kBrand{0.98f, 0.45f, 0.33f, 1};  // the game's coral
const Color kCream{1, 0.97f, 0.92f, 1};
// One per dot: BuildScreen indexes this with 0 to 2, so its loop count must change with it.
const Color kPaints[] = {{0.33f, 0.62f, 0.95f, 1}, {0.99f, 0.82f, 0.25f, 1}, {0.36f, 0.75f, 0.42f, 1}};

void BuildScreen(Scene& scene) {
    scene.CreateObject("Main Camera").AddComponent<Camera>().backgroundColor = kBrand;
    GameObject& ui = scene.CreateObject("UI");
    ui.AddComponent<Canvas>();
    auto& rect = ui.AddComponent<RectTransform>();
    // Anchors at opposite corners with a zero sizeDelta make the UI root fill its parent area.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.sizeDelta = {0, 0};
    ui::AddImage(ui::Stretch(ui, "Backdrop"), kBrand);
    ui::AddLabel(ui::Rect(ui, "Title"), "Paint Duel", 110, kCream);
    GameObject& paints = ui::Rect(ui, "Paints");
    for (int i = 0; i < 3; ++i) {
        GameObject& dot = ui::Rect(paints, "Paint" + std::to_string(i));
        ui::AddImage(dot, kPaints[i], 36);
    }
    ui::AddLabel(ui::Rect(ui, "Status"), "Loading…", 48, kCream);
}

}  // namespace

bool BuildLoadingScene(Scene& scene, AssetDatabase& assets, const std::string& layoutFile) {
    // Looked up before any object is created, so a missing asset leaves the scene as it was.
    auto* features = assets.Find<ZelkRemoteConfig>(kRemoteConfigAssetName);
    if (!features) {
        Log::Error(std::string("Scene set-up: no ZelkRemoteConfig named \"") + kRemoteConfigAssetName +
                   "\" in the content");
        return false;
    }
    // The SDK is set up before anything asks it for a value.
    scene.CreateObject("PublisherSdk").AddComponent<ZelkInitializer>();
    // The loader listens before the controller's first check, which runs
    // inside the controller's attach step and may resolve at once.
    auto& loader = scene.CreateObject("GameLoader").AddComponent<ZelkGameLoader>();
    loader.waitForRemoteConfiguration = true;
    scene.CreateObject("RemoteConfig").AddComponent<ZelkRemoteConfigController>().remoteConfigFile = features;
    BuildScreen(scene);

    // The layout comes last because the objects it poses must exist by then; any problem in it
    // makes the build fail.
    ConfigErrors errors;
    ApplySceneLayout(scene, layoutFile, errors);
    return errors.empty();
}

}  // namespace pd
