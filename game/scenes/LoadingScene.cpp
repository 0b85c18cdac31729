#include "game/scenes/LoadingScene.h"

#include "engine/anim/Animator.h"
#include "engine/anim/CurveClip.h"
#include "engine/app/Log.h"
#include "engine/config/AssetDatabase.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/localisation/TranslatableUILabel.h"
#include "game/localisation/TranslationController.h"
#include "game/localisation/TranslationInstaller.h"
#include "game/publisher/ZelkGameLoader.h"
#include "game/publisher/ZelkInitializer.h"
#include "game/publisher/ZelkRemoteConfigController.h"
#include "game/scenes/SceneLayout.h"
#include "game/scenes/UiBuilders.h"
#include "packages/di/SceneInjection.h"

namespace pd {

namespace {

const Color kBrand{0.98f, 0.45f, 0.33f, 1};  // the game's coral
const Color kBrandDeep{0.90f, 0.36f, 0.28f, 1};
const Color kCream{1, 0.97f, 0.92f, 1};
const Color kPaints[] = {{0.33f, 0.62f, 0.95f, 1}, {0.99f, 0.82f, 0.25f, 1}, {0.36f, 0.75f, 0.42f, 1}};
constexpr int kPaintCount = 3;
constexpr const char* kTranslationInstallerName = "TranslationInstaller";

/// The paint dots swell one after another, round and round: the screen is
/// alive while the flags are resolved.
std::shared_ptr<const AnimatorController> PaintsController() {
    constexpr float kLoop = 1.2f;
    auto clip = std::make_shared<CurveClip>("Bounce", kLoop, true);
    for (int i = 0; i < kPaintCount; ++i) {
        const float at = 0.2f * static_cast<float>(i);
        const AnimationCurve swell(
            {{0, 1, 0, 0}, {at, 1, 0, 0}, {at + 0.2f, 1.35f, 0, 0}, {at + 0.4f, 1, 0, 0}, {kLoop, 1, 0, 0}});
        clip->AddCurves("Paint" + std::to_string(i), AnimatedProperty::LocalScale, swell, swell,
                        AnimationCurve::Constant(1));
    }
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Bounce", clip);
    return c;
}

/// The screen: the game's title in the player's language on a palette-shaped
/// cream badge, three paint dots that bounce, and "Loading…".
void BuildScreen(Scene& scene, std::vector<TranslatedLabel>& texts) {
    scene.CreateObject("Main Camera").AddComponent<Camera>().backgroundColor = kBrand;
    GameObject& ui = scene.CreateObject("UI");
    ui.AddComponent<Canvas>();
    auto& rect = ui.AddComponent<RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.sizeDelta = {0, 0};
    ui::AddImage(ui::Stretch(ui, "Backdrop"), kBrand);
    // Soft stripes behind the badge, like brush strokes across the screen.
    for (int i = 0; i < 2; ++i) ui::AddImage(ui::Rect(ui, "Stroke" + std::to_string(i)), kBrandDeep, 1.0e4f);
    GameObject& badge = ui::Rect(ui, "Badge");
    ui::AddImage(badge, kCream, 1.0e4f);
    ui::AddTranslatedLabel(ui::Rect(badge, "Title"), "TITLE", kBrand, texts);
    GameObject& paints = ui::Rect(ui, "Paints");
    for (int i = 0; i < kPaintCount; ++i)
        ui::AddImage(ui::Rect(paints, "Paint" + std::to_string(i)), kPaints[i], 1.0e4f);
    paints.AddComponent<Animator>(PaintsController());
    ui::AddTranslatedLabel(ui::Rect(ui, "Status"), "LOADING", kCream, texts);
}

}  // namespace

bool BuildLoadingScene(Scene& scene, AssetDatabase& assets, const std::string& layoutFile) {
    auto* features = assets.Find<ZelkRemoteConfig>(kRemoteConfigAssetName);
    auto* translations = assets.Find<TranslationInstaller>(kTranslationInstallerName);
    if (!features || !translations) {
        Log::Error(std::string("Scene set-up: no ") + (features ? "TranslationInstaller" : "ZelkRemoteConfig") +
                   " named \"" + (features ? kTranslationInstallerName : kRemoteConfigAssetName) + "\" in the content");
        return false;
    }
    // The SDK is set up before anything asks it for a value.
    scene.CreateObject("PublisherSdk").AddComponent<ZelkInitializer>();
    // The loader listens before the controller's first check, which runs
    // inside the controller's attach step and may resolve at once.
    auto& loader = scene.CreateObject("GameLoader").AddComponent<ZelkGameLoader>();
    loader.waitForRemoteConfiguration = true;
    scene.CreateObject("RemoteConfig").AddComponent<ZelkRemoteConfigController>().remoteConfigFile = features;
    // The screen's texts are in the player's language from the first frame.
    scene.CreateObject("TranslationController").AddComponent<TranslationController>();
    std::vector<TranslatedLabel> texts;
    BuildScreen(scene, texts);
    for (const TranslatedLabel& t : texts) t.label->AddComponent<TranslatableUILabel>().translationCode = t.code;

    ConfigErrors errors;
    ApplySceneLayout(scene, layoutFile, errors);
    if (!errors.empty()) return false;
    DiContainer container;
    return BindScene(scene, {translations}, container).empty();
}

}  // namespace pd
