// The game scene "Main".
//
// Sections:
//   1. The object tree (objects only, in hierarchy order).
//   2. Components, in attach order: this list is the scene's attach order.
//   3. Layout from content/layout/Main.json, the binding sequence, checks.

#include "game/scenes/MainScene.h"

#include <algorithm>
#include <cassert>

#include "engine/anim/Animator.h"
#include "engine/app/Log.h"
#include "engine/config/AssetDatabase.h"
#include "engine/config/TemplateRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/contest/DisplayController.h"
#include "game/contest/DisplayCurtainView.h"
#include "game/contest/DisplayItemConfig.h"
#include "game/contest/DisplayStandView.h"
#include "game/core/SceneInstallerList.h"
#include "game/painting/InputController.h"
#include "game/painting/PaintTubeView.h"
#include "game/painting/PaintTubesController.h"
#include "game/painting/PaintingCanvasSpawnerView.h"
#include "game/painting/PaintingController.h"
#include "game/painting/PaintingFinishButtonView.h"
#include "game/painting/PaintingRaycastController.h"
#include "game/painting/PaintingSaveAsTextureButton.h"
#include "game/painting/PaintingToolTipView.h"
#include "game/painting/PaintingToolView.h"
#include "game/painting/PaletteView.h"
#include "game/scenes/GameTemplates.h"
#include "game/scenes/SceneLayout.h"
#include "game/scenes/StudioAnimations.h"
#include "game/scenes/UiBuilders.h"
#include "game/scenes/art/StudioModels.h"
#include "game/stages/ContinueButton.h"
#include "game/stages/SkipStageButton.h"
#include "game/stages/StagesController.h"
#include "game/stages/StartGameButton.h"
#include "game/ui/GameplayWindow.h"
#include "game/ui/JudgesWindow.h"
#include "game/ui/MainMenuWindow.h"
#include "game/ui/PhysicalButton.h"
#include "game/ui/PhysicalButtonController.h"
#include "game/ui/QuitGameButton.h"
#include "game/ui/QuitGameWindow.h"
#include "game/ui/RevealingWindow.h"
#include "game/ui/SettingsOpenButton.h"
#include "game/ui/SettingsWindow.h"
#include "game/ui/StageFinishedWindow.h"
#include "game/widgets/Window.h"
#include "game/widgets/WindowCloseButton.h"
#include "game/widgets/WindowPopUpAnimation.h"
#include "packages/di/SceneInjection.h"
#include "packages/meshpaint/PaintDecal.h"
#include "packages/meshpaint/RayPainter.h"

namespace pd {

namespace {

constexpr const char* kInstallerListName = "MainSceneInstallers";
constexpr int kPaintSpots = 5;  // paint blobs and tubes: the most colours an item may have

// Colours of the interface.
const Color kPrimary{0.98f, 0.45f, 0.33f, 1};  // coral
const Color kSecondary{0.33f, 0.62f, 0.95f, 1};
const Color kPanel{1, 0.97f, 0.92f, 1};
const Color kInk{0.2f, 0.18f, 0.22f, 1};
const Color kDim{0.1f, 0.08f, 0.12f, 0.55f};

GameObject& Prop(GameObject& parent, const std::string& name, Mesh mesh, Vec3 position = {},
                 std::shared_ptr<Material> material = nullptr) {
    GameObject& o = parent.CreateChild(name);
    o.transform().SetLocalPosition(position);
    auto& r = o.AddComponent<Renderer>();
    r.mesh = std::make_shared<Mesh>(std::move(mesh));
    r.SetMaterial(0, material ? material : PlainMaterial(name));
    return o;
}

/// Objects the component section wires together.
struct Objects {
    GameObject *camera, *light, *studio, *stand, *curtain, *easel, *canvasSpawner;
    GameObject *painting, *decal, *toolPlane;
    GameObject *rayStart, *rayEnd, *palette, *tubes, *input, *stages, *display, *keys;
    std::vector<GameObject*> spawnPoints;
    GameObject *ui, *mainMenu, *gameplay, *revealing, *judges, *finished, *settings, *quit, *devPanel;
    GameObject *startButton, *settingsOpenButton, *skipButton, *finishButton, *continueButton;
    GameObject *settingsPanel, *settingsCloseButton, *quitPanel, *quitButton, *quitCancelButton, *snapshotButton;
};

// 1. The object tree ---------------------------------------------------------

void BuildWorld(Scene& scene, Objects& o) {
    o.camera = &scene.CreateObject("Main Camera");
    o.camera->transform().SetLocalPose({0, 1.05f, -1.25f}, Quat::Euler(5, 0, 0), Vec3::One());
    o.light = &scene.CreateObject("Directional Light");
    o.light->transform().SetLocalRotation(Quat::Euler(50, -30, 0));

    o.studio = &scene.CreateObject("Studio");
    Prop(*o.studio, "Floor", BuildFloorModel());
    Prop(*o.studio, "BackWall", BuildBackWallModel(), {0, 0, 2.2f});
    GameObject& plinth = Prop(*o.studio, "Plinth", MeshBuilder::Box({0.8f, 0.95f, 0.8f}), {0, 0.475f, 1.4f});
    MeshBuilder::Colorize(*plinth.GetComponent<Renderer>()->mesh, {0.72f, 0.58f, 0.46f, 1});

    o.stand = &Prop(*o.studio, "DisplayStand", BuildStandModel(), {0, 0.95f, 1.4f});
    o.curtain = &o.studio->CreateChild("Curtain");
    o.curtain->transform().SetLocalPosition({0, 1.42f, 1.1f});
    CurtainModels curtain = BuildCurtainModels();
    Prop(*o.curtain, "Left", std::move(curtain.left), {-0.6f, 0, 0});
    Prop(*o.curtain, "Right", std::move(curtain.right), {0.6f, 0, 0});
    Prop(*o.curtain, "Valance", std::move(curtain.valance), {0, 1.0f, -0.02f});

    EaselModel easel = BuildEaselModel();
    o.easel = &Prop(*o.studio, "Easel", std::move(easel.frame), {0, 0, 0});
    // The canvas spawner sits where the canvas goes; spawned canvases keep
    // the template's local pose (origin) relative to it.
    o.canvasSpawner = &o.easel->CreateChild("PaintingCanvasSpawner");
    o.canvasSpawner->transform().SetLocalPosition(easel.canvasCentre);

    // The painting tool hovers in a plane just in front of the canvas; the
    // paint ray spans 0.1 on either side of it along z.
    o.painting = &scene.CreateObject("Painting");
    o.decal = &o.painting->CreateChild("PaintDecal");
    o.toolPlane = &o.painting->CreateChild("ToolPlane");
    o.toolPlane->transform().SetLocalPosition(easel.canvasCentre + Vec3{0, 0, -0.06f});
    o.rayStart = &o.painting->CreateChild("PaintRayStart");
    o.rayEnd = &o.painting->CreateChild("PaintRayEnd");

    PaletteModel palette = BuildPaletteModel();  // its own blob spots are too close together for five
    o.palette = &Prop(*o.studio, "Palette", std::move(palette.board), {0, 0.55f, -0.45f});
    // The blobs sit in an arc along the board's back rim, left to right as
    // the camera sees them, far enough apart to tap one at a time.
    for (int i = 0; i < kPaintSpots; ++i) {
        GameObject& spot = o.palette->CreateChild("PaintSpawnPoint" + std::to_string(i));
        const float u = static_cast<float>(i - (kPaintSpots - 1) / 2);
        spot.transform().SetLocalPose({0.08f * u, 0.015f, 0.09f - 0.012f * u * u}, Quat::Identity(),
                                      Vec3::One() * 0.65f);
        o.spawnPoints.push_back(&spot);
    }
    o.tubes = &o.studio->CreateChild("PaintTubes");
    o.tubes->transform().SetLocalPosition({0, 0.62f, -0.22f});

    o.input = &scene.CreateObject("InputController");
    o.stages = &scene.CreateObject("StagesController");
    o.display = &scene.CreateObject("DisplayController");
    o.keys = &scene.CreateObject("PhysicalButtonController");
}

void BuildUi(Scene& scene, Objects& o) {
    o.ui = &scene.CreateObject("UI");
    auto& rect = o.ui->AddComponent<RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};

    o.mainMenu = &ui::WindowObject(*o.ui, "MainMenuWindow");
    GameObject& title = ui::Rect(*o.mainMenu, "Title", {0.5f, 1}, {640, 140}, {0, -150});
    ui::AddLabel(title, "Paint Duel", 96, kInk);
    o.startButton =
        &ui::AddButton(*o.mainMenu, "StartGameButton", "PLAY", {0.5f, 0}, {420, 150}, {0, 260}, kPrimary).gameObject();
    o.settingsOpenButton =
        &ui::AddButton(*o.mainMenu, "SettingsOpenButton", "...", {1, 1}, {110, 110}, {-80, -80}, kSecondary)
             .gameObject();

    o.gameplay = &ui::WindowObject(*o.ui, "GameplayWindow");
    o.skipButton =
        &ui::AddButton(*o.gameplay, "SkipStageButton", "Skip", {0, 1}, {170, 90}, {110, -70}, kSecondary).gameObject();
    o.finishButton =
        &ui::AddButton(*o.gameplay, "PaintingFinishButton", "Done!", {1, 1}, {230, 110}, {-140, -80}, kPrimary)
             .gameObject();

    o.revealing = &ui::WindowObject(*o.ui, "RevealingWindow");
    GameObject& revealHint = ui::Rect(*o.revealing, "Hint", {0.5f, 0}, {600, 100}, {0, 200});
    ui::AddLabel(revealHint, "Tap to reveal", 56, kInk);
    o.judges = &ui::WindowObject(*o.ui, "JudgesWindow");
    o.finished = &ui::WindowObject(*o.ui, "StageFinishedWindow");
    o.continueButton =
        &ui::AddButton(*o.finished, "ContinueButton", "Next", {0.5f, 0}, {420, 150}, {0, 220}, kPrimary).gameObject();

    o.settings = &ui::WindowObject(*o.ui, "SettingsWindow");
    GameObject& settingsDim = ui::Stretch(*o.settings, "Dim");
    ui::AddImage(settingsDim, kDim);
    o.settingsPanel = &ui::Rect(*o.settings, "Panel", {0.5f, 0.5f}, {600, 760});
    ui::AddImage(*o.settingsPanel, kPanel, 48);
    GameObject& settingsTitle = ui::Rect(*o.settingsPanel, "Title", {0.5f, 1}, {500, 100}, {0, -80});
    ui::AddLabel(settingsTitle, "Settings", 64, kInk);
    o.settingsCloseButton =
        &ui::AddButton(*o.settingsPanel, "SettingsCloseButton", "Close", {0.5f, 0}, {320, 120}, {0, 110}, kPrimary)
             .gameObject();

    o.quit = &ui::WindowObject(*o.ui, "QuitGameWindow");
    GameObject& quitDim = ui::Stretch(*o.quit, "Dim");
    ui::AddImage(quitDim, kDim);
    o.quitPanel = &ui::Rect(*o.quit, "Panel", {0.5f, 0.5f}, {600, 460});
    ui::AddImage(*o.quitPanel, kPanel, 48);
    GameObject& quitText = ui::Rect(*o.quitPanel, "Question", {0.5f, 1}, {540, 120}, {0, -110});
    ui::AddLabel(quitText, "Quit the game?", 60, kInk);
    o.quitButton = &ui::AddButton(*o.quitPanel, "QuitGameButton", "Quit", {0.5f, 0}, {240, 120}, {-135, 100}, kPrimary)
                        .gameObject();
    o.quitCancelButton =
        &ui::AddButton(*o.quitPanel, "QuitCancelButton", "Stay", {0.5f, 0}, {240, 120}, {135, 100}, kSecondary)
             .gameObject();

    // A small developer corner, always reachable, for content work.
    o.devPanel = &ui::Rect(*o.ui, "DevPanel", {0, 0}, {200, 80}, {110, 50});
    o.snapshotButton = &ui::AddButton(*o.devPanel, "PaintingSaveAsTextureButton", "Snap", {0.5f, 0.5f}, {180, 70}, {},
                                      {0.55f, 0.55f, 0.6f, 0.8f})
                            .gameObject();
}

// 2. Components in attach order ----------------------------------------------

template <class T>
T& Add(GameObject& o) {
    return o.AddComponent<T>();
}

/// A copy of a registered template under `parent` (its components join the
/// attach order here).
GameObject& FromTemplate(Scene& scene, const char* name, GameObject& parent) {
    const GameObject* t = TemplateRegistry::Main().Find(name);
    assert(t && "BuildMainScene(): missing template");
    return scene.Instantiate(*t, &parent.transform());
}

void AddComponents(Scene& scene, Objects& o) {
    // The quit window attaches before every other component of the scene:
    // its back-key handler must run before every PhysicalButton's.
    auto& quitWindow = Add<QuitGameWindow>(*o.quit);
    quitWindow.blockingPopUps = {o.settings->GetComponent<Window>()};
    scene.AttachFirst(quitWindow);

    Add<StagesController>(*o.stages);

    auto& camera = Add<Camera>(*o.camera);
    camera.fieldOfView = 60;
    camera.nearClipPlane = 0.05f;
    camera.farClipPlane = 30;
    auto& light = Add<Light>(*o.light);
    light.type = Light::Type::Directional;
    light.intensity = 1.0f;

    // The display controller announces the item; the stand, the palette and
    // the tubes come before the painting controller so the preselected
    // colour finds its blob already spawned.
    Add<DisplayController>(*o.display);
    Add<DisplayStandView>(*o.stand);
    Add<Animator>(*o.curtain).SetController(CurtainController());
    Add<DisplayCurtainView>(*o.curtain);
    auto& palette = Add<PaletteView>(*o.palette);
    for (GameObject* p : o.spawnPoints) palette.paintSpawnPoints.push_back(&p->transform());
    Add<Animator>(*o.tubes).SetController(TubesController(kPaintSpots));
    for (int i = 0; i < kPaintSpots; ++i) {
        GameObject& tube = FromTemplate(scene, "PaintTube", *o.tubes);
        tube.SetName("PaintTube" + std::to_string(i));
        tube.transform().SetLocalPose({0.09f * static_cast<float>(i - 2), 0, 0}, Quat::Euler(0, 0, 90), Vec3::One());
    }
    Add<PaintTubesController>(*o.tubes);
    Add<PaintingCanvasSpawnerView>(*o.canvasSpawner);

    auto& decal = Add<PaintDecal>(*o.decal);
    decal.radius = 9;
    decal.hardness = 0.45f;
    Add<PaintingController>(*o.painting);
    Add<InputController>(*o.input);
    // The tool: motion, tip, ray painter and the ray's controller, in that order.
    GameObject& tool = FromTemplate(scene, "PaintingTool", *o.toolPlane);
    tool.GetComponent<RayPainter>()->decal = &decal;
    auto* ray = tool.GetComponent<PaintingRaycastController>();
    ray->raycastStart = &o.rayStart->transform();
    ray->raycastEnd = &o.rayEnd->transform();

    Add<Canvas>(*o.ui);
    Add<MainMenuWindow>(*o.mainMenu);
    Add<StartGameButton>(*o.startButton);
    Add<SettingsOpenButton>(*o.settingsOpenButton);
    Add<GameplayWindow>(*o.gameplay);
    Add<SkipStageButton>(*o.skipButton);
    Add<PaintingFinishButtonView>(*o.finishButton);
    Add<RevealingWindow>(*o.revealing);
    Add<JudgesWindow>(*o.judges);
    Add<StageFinishedWindow>(*o.finished);
    Add<ContinueButton>(*o.continueButton);
    Add<SettingsWindow>(*o.settings);
    Add<WindowPopUpAnimation>(*o.settingsPanel);
    Add<WindowCloseButton>(*o.settingsCloseButton);
    Add<PhysicalButton>(*o.settingsCloseButton);  // the back key closes settings
    Add<WindowPopUpAnimation>(*o.quitPanel);
    Add<QuitGameButton>(*o.quitButton);
    // The back key toggles the quit window through QuitGameWindow, so its
    // cancel button has no back-key binding of its own.
    Add<WindowCloseButton>(*o.quitCancelButton);
    Add<PaintingSaveAsTextureButton>(*o.snapshotButton);

    Add<PhysicalButtonController>(*o.keys).handledKeys = {KeyCode::Escape};
}

// 3. Checks ------------------------------------------------------------------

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

bool BuildMainScene(Scene& scene, AssetDatabase& assets, const std::string& layoutFile) {
    auto* installerList = assets.Find<SceneInstallerList>(kInstallerListName);
    if (!installerList) {
        Log::Error(std::string("Scene set-up: no SceneInstallerList named \"") + kInstallerListName +
                   "\" in the content");
        return false;
    }
    Objects objects{};
    BuildWorld(scene, objects);
    BuildUi(scene, objects);
    AddComponents(scene, objects);

    ConfigErrors errors;
    ApplySceneLayout(scene, layoutFile, errors);
    CheckItemsFitThePalette(assets, errors);
    if (!errors.empty()) return false;

    DiContainer container;
    return BindScene(scene, installerList->installers, container).empty();
}

}  // namespace pd
