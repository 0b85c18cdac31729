#include "game/scenes/MainSceneWorld.h"

#include <cassert>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "game/camera/CameraView.h"
#include "game/painting/PaintingConfig.h"
#include "game/painting/PaintingRaycastController.h"
#include "game/painting/PaletteView.h"
#include "game/scenes/AttachedComponent.h"
#include "game/scenes/GameTemplates.h"
#include "game/scenes/MainSceneContest.h"
#include "game/scenes/SharedModels.h"
#include "game/scenes/StudioAnimations.h"
#include "game/scenes/art/StudioModels.h"
#include "packages/meshpaint/PaintDecal.h"
#include "packages/meshpaint/RayPainter.h"

namespace pd {

namespace {

/// A child with one renderer showing `mesh`.
GameObject& Prop(GameObject& parent, const std::string& name, Mesh mesh) {
    GameObject& o = parent.CreateChild(name);
    auto& r = o.AddComponent<Renderer>();
    r.mesh = std::make_shared<Mesh>(std::move(mesh));
    r.SetMaterial(0, PlainMaterial(name));
    return o;
}

}  // namespace

void BuildMainWorld(Scene& scene, MainSceneObjects& o) {
    // The camera rig: the camera looks at the rig's point from behind its
    // rotation, at the distance node's offset.
    o.cameraRig = &scene.CreateObject("CameraRig");
    o.cameraRotation = &o.cameraRig->CreateChild("Rotation");
    o.cameraDistance = &o.cameraRotation->CreateChild("Distance");
    o.camera = &o.cameraDistance->CreateChild("Main Camera");
    o.cameraController = &scene.CreateObject("CameraController");
    o.light = &scene.CreateObject("Directional Light");

    GameObject& studio = scene.CreateObject("Studio");
    Prop(studio, "Floor", BuildFloorModel());
    Prop(studio, "BackWall", BuildBackWallModel());
    Prop(studio, "Stage", BuildStagePlatformModel());
    Prop(studio, "Booth", BuildBoothModel());
    Prop(studio, "Plinth", BuildPlinthModel());
    o.stand = &Prop(studio, "DisplayStand", BuildStandModel());
    o.curtain = &studio.CreateChild("Curtain");
    CurtainModels curtain = BuildCurtainModels();
    Prop(*o.curtain, "Left", std::move(curtain.left));
    Prop(*o.curtain, "Right", std::move(curtain.right));
    Prop(*o.curtain, "Valance", std::move(curtain.valance));

    EaselModel easel = SharedEaselModel();
    GameObject& easelObject = Prop(studio, "Easel", std::move(easel.frame));
    // Spawned canvases keep the template's local pose (the origin) relative
    // to the spawner, so the spawner sits where the model puts the canvas.
    o.canvasSpawner = &easelObject.CreateChild("PaintingCanvasSpawner");
    o.canvasSpawner->transform().SetLocalPosition(easel.canvasCentre);

    // The painting rig: the controller with its decal, the plane the tool
    // moves in (placed in front of the canvas by WireMainWorld and the
    // layout) and the two ends of the paint ray, which the ray controller
    // keeps on either side of the tool.
    o.painting = &scene.CreateObject("Painting");
    o.decal = &o.painting->CreateChild("PaintDecal");
    o.toolPlane = &o.painting->CreateChild("CanvasCentre").CreateChild("ToolPlane");
    o.rayStart = &o.painting->CreateChild("PaintRayStart");
    o.rayEnd = &o.painting->CreateChild("PaintRayEnd");

    // The palette and the tubes lie on a side table in front of the easel.
    // The board only: its own blob spots are too close together for five.
    Prop(studio, "SideTable", BuildSideTableModel());
    o.palette = &Prop(studio, "Palette", BuildPaletteModel().board);
    for (int i = 0; i < kPaintSpots; ++i)
        o.paintSpawnPoints.push_back(&o.palette->CreateChild("PaintSpawnPoint" + std::to_string(i)));
    o.tubes = &studio.CreateChild("PaintTubes");
    for (int i = 0; i < kPaintSpots; ++i)
        InstantiateTemplate(scene, "PaintTube", *o.tubes).SetName("PaintTube" + std::to_string(i));

    o.input = &scene.CreateObject("InputController");
    o.stages = &scene.CreateObject("StagesController");
    o.display = &scene.CreateObject("DisplayController");
    o.music = &scene.CreateObject("MusicController");
    o.soundEffects = &scene.CreateObject("SFXController");
    o.haptics = &scene.CreateObject("HapticFeedbackController");
    BuildContestWorld(scene, studio, o);
}

void WireMainWorld(const MainSceneObjects& o, const PaintingConfig& painting) {
    // The lens follows the camera framings (content/config/CameraState*.json).
    auto& rig = AttachedComponent<CameraView>(o.cameraRig);
    rig.positionTransform = &o.cameraRig->transform();
    rig.rotationTransform = &o.cameraRotation->transform();
    rig.distanceTransform = &o.cameraDistance->transform();
    rig.cameraObject = &AttachedComponent<Camera>(o.camera);
    // The theme is written as a seamless loop.
    AttachedComponent<AudioSource>(o.music).loop = true;
    auto& light = AttachedComponent<Light>(o.light);
    light.type = Light::Type::Directional;
    light.intensity = 1.0f;

    AttachedComponent<Animator>(o.curtain).SetController(CurtainController());
    AttachedComponent<Animator>(o.tubes).SetController(TubesController(kPaintSpots));
    auto& palette = AttachedComponent<PaletteView>(o.palette);
    for (GameObject* p : o.paintSpawnPoints) palette.paintSpawnPoints.push_back(&p->transform());

    // The tool's plane hangs under a point that follows the canvas, wherever
    // the layout puts the easel; the layout gives the plane's distance to it.
    Transform& canvasCentre = *o.toolPlane->transform().parent();
    canvasCentre.SetPosition(o.canvasSpawner->transform().position());
    canvasCentre.SetRotation(o.canvasSpawner->transform().rotation());

    auto& decal = AttachedComponent<PaintDecal>(o.decal);
    decal.radius = painting.paintDecalRadius;
    decal.hardness = painting.paintDecalHardness;
    AttachedComponent<RayPainter>(o.tool).decal = &decal;
    auto& ray = AttachedComponent<PaintingRaycastController>(o.tool);
    ray.raycastStart = &o.rayStart->transform();
    ray.raycastEnd = &o.rayEnd->transform();
}

}  // namespace pd
