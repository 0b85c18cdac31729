#include "game/scenes/GameTemplates.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/contest/DisplayItemView.h"
#include "game/painting/PaintColorView.h"
#include "game/painting/PaintableCanvasView.h"
#include "game/scenes/art/ItemModels.h"
#include "game/scenes/art/StudioModels.h"
#include "packages/meshpaint/PaintableTexture.h"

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
}

void BuildPlayerCanvas(TemplateRegistry& templates) {
    GameObject& canvas = templates.Create("PlayerCanvas");
    EaselModel easel = BuildEaselModel();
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

void BuildDisplayItems(TemplateRegistry& templates) {
    for (const std::string& id : ItemModelIds()) {
        GameObject& item = templates.Create("DisplayItem_" + id);
        item.AddComponent<DisplayItemView>();
        GameObject& model = item.CreateChild("Model");
        auto& r = model.AddComponent<Renderer>();
        r.mesh = std::make_shared<Mesh>(BuildItemModel(id));
        r.SetMaterial(0, PlainMaterial("Item_" + id, 0.45f));
    }
}

}  // namespace

void BuildGameTemplates(TemplateRegistry& templates) {
    BuildPaintBlob(templates);
    BuildPlayerCanvas(templates);
    BuildDisplayItems(templates);
}

}  // namespace pd
