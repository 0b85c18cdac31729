#include "game/scenes/GameTemplates.h"

#include <cassert>

#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/audio/SFXButton.h"
#include "game/contest/DisplayItemView.h"
#include "game/haptics/HapticFeedbackButton.h"
#include "game/painting/PaintColorView.h"
#include "game/painting/PaintTubeView.h"
#include "game/painting/PaintableCanvasView.h"
#include "game/painting/PaintingRaycastController.h"
#include "game/painting/PaintingToolTipView.h"
#include "game/painting/PaintingToolView.h"
#include "game/scenes/ContestTemplates.h"
#include "game/scenes/SharedModels.h"
#include "game/scenes/art/ItemModels.h"
#include "game/scenes/art/StudioModels.h"
#include "packages/meshpaint/PaintableTexture.h"
#include "packages/meshpaint/RayPainter.h"

namespace pd {

std::shared_ptr<Material> PlainMaterial(const std::string& name, float smoothness) {
    auto m = std::make_shared<Material>(name);
    m->smoothness = smoothness;
    return m;
}

namespace {

void BuildPaintBlob(TemplateRegistry& templates) {
    GameObject& blob = templates.Create("PaintBlob");
    blob.AddComponent<PaintColorView>();
    auto& r = blob.AddComponent<SkinnedMeshRenderer>();
    r.mesh = std::make_shared<Mesh>(BuildPaintBlobModel());
    r.SetMaterial(0, PlainMaterial("PaintBlob", 0.85f));
    auto& c = blob.AddComponent<SphereCollider>();
    c.center = {0, 0.035f, 0};
    c.radius = 0.065f;  // a little larger than the blob, easy to tap, not reaching a neighbour's
    // A tap picks the colour first, then sounds and pulses like a button.
    blob.AddComponent<SFXButton>();
    blob.AddComponent<HapticFeedbackButton>();
}

void BuildPlayerCanvas(TemplateRegistry& templates) {
    GameObject& canvas = templates.Create("PlayerCanvas");
    EaselModel easel = SharedEaselModel();
    auto& r = canvas.AddComponent<Renderer>();  // before the paintable texture, which retextures it
    r.mesh = std::make_shared<Mesh>(std::move(easel.canvas));
    auto canvasMaterial = PlainMaterial("Canvas", 0.05f);
    canvasMaterial->shading = Material::Shading::Unlit;
    r.SetMaterial(0, canvasMaterial);
    canvas.AddComponent<MeshCollider>();
    canvas.AddComponent<PaintableTexture>();
    canvas.AddComponent<PaintableCanvasView>();
    // The stretched board behind the painting surface.
    GameObject& board = canvas.CreateChild("Board");
    auto& br = board.AddComponent<Renderer>();
    br.mesh = std::make_shared<Mesh>(std::move(easel.canvasBoard));
    br.SetMaterial(0, PlainMaterial("CanvasBoard"));
}

/// A paint tube; its colour goes in material slot 1.
void BuildPaintTube(TemplateRegistry& templates) {
    GameObject& tube = templates.Create("PaintTube");
    auto& r = tube.AddComponent<Renderer>();
    r.mesh = std::make_shared<Mesh>(BuildPaintTubeModel());
    r.SetMaterials({PlainMaterial("TubeBody", 0.7f), PlainMaterial("TubePaint", 0.4f)});
    tube.AddComponent<PaintTubeView>();
}

/// The brush: the root moves (and carries the ray painter), DistanceHandle
/// dips and swings, RotationHandle tilts; under it "Brush" leans the brush
/// (the layout gives the lean) with its point on the handles' origin, so the
/// point stays where the paint ray meets the canvas whatever the tilt, and
/// the dip brings it onto the canvas. The bristles are a chain of three
/// segments on "TipMount" that bend. The scene sets the ray's end points and
/// the decal.
void BuildPaintingTool(TemplateRegistry& templates) {
    GameObject& tool = templates.Create("PaintingTool");
    GameObject& distance = tool.CreateChild("DistanceHandle");
    GameObject& rotation = distance.CreateChild("RotationHandle");
    GameObject& lean = rotation.CreateChild("Brush");
    BrushModel brush = BuildBrushModel();
    auto addPart = [](GameObject& parent, const std::string& name, Mesh mesh, Vec3 at) -> GameObject& {
        GameObject& o = parent.CreateChild(name);
        o.transform().SetLocalPosition(at);
        auto& r = o.AddComponent<Renderer>();
        r.mesh = std::make_shared<Mesh>(std::move(mesh));
        r.SetMaterial(0, PlainMaterial(name, 0.6f));
        return o;
    };
    addPart(lean, "BrushHandle", std::move(brush.handle), {});
    addPart(lean, "Ferrule", std::move(brush.ferrule), {});
    GameObject& mount = lean.CreateChild("TipMount");
    mount.transform().SetLocalPosition({0, brush.tipLength, 0});
    mount.transform().SetLocalRotation(Quat::Euler(brush.tipMountEuler));
    std::vector<Transform*> tips;
    GameObject* parent = &mount;
    for (int i = 0; i < 3; ++i) {
        parent = &addPart(*parent, "Tip" + std::to_string(i), std::move(brush.tipSegments[static_cast<size_t>(i)]),
                          i == 0 ? Vec3{} : Vec3{brush.tipSegmentLength, 0, 0});
        tips.push_back(&parent->transform());
    }
    auto& view = tool.AddComponent<PaintingToolView>();
    view.distanceHandle = &distance.transform();
    view.rotationHandle = &rotation.transform();
    auto& tip = tool.AddComponent<PaintingToolTipView>();
    tip.tipTransforms = tips;
    tip.tipRenderer = parent->GetComponent<Renderer>();
    tool.AddComponent<RayPainter>();
    tool.AddComponent<PaintingRaycastController>();
}

void BuildDisplayItems(TemplateRegistry& templates) {
    for (const std::string& id : ItemModelIds()) {
        GameObject& item = templates.Create("DisplayItem_" + id);
        item.AddComponent<DisplayItemView>();
        // Built when the item is first shown: a run may never reach most items.
        item.DeferBuilding([id](GameObject& root) {
            // The stand places the item at its own origin, its base: the
            // model stands on the stand's top.
            GameObject& model = root.CreateChild("Model");
            model.transform().SetLocalPosition({0, kStandTopHeight, 0});
            auto& r = model.AddComponent<Renderer>();
            r.mesh = std::make_shared<Mesh>(BuildItemModel(id));
            r.SetMaterial(0, PlainMaterial("Item_" + id, 0.45f));
        });
    }
}

}  // namespace

GameObject& InstantiateTemplate(Scene& scene, const std::string& name, GameObject& parent) {
    const GameObject* t = TemplateRegistry::Main().Find(name);
    assert(t && "InstantiateTemplate(): no template of that name is registered");
    return scene.Instantiate(*t, &parent.transform());
}

void BuildGameTemplates(TemplateRegistry& templates) {
    BuildPaintBlob(templates);
    BuildPlayerCanvas(templates);
    BuildPaintTube(templates);
    BuildPaintingTool(templates);
    BuildDisplayItems(templates);
    BuildContestTemplates(templates);
}

}  // namespace pd
