#pragma once
// Scene parts for the component tests: a 1 × 1 canvas quad in the XY plane
// at z = 0 (uv (0, 0) at world (−0.5, −0.5)) and a painter whose segment
// runs along z through a chosen point of it.

#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "packages/meshpaint/PaintDecal.h"
#include "packages/meshpaint/PaintableTexture.h"
#include "packages/meshpaint/RayPainter.h"

namespace pd::testing {

inline const Color kDecalRed{0.8f, 0.1f, 0.1f, 1.0f};

/// Renderer (quad mesh, one shared material), MeshCollider and PaintableTexture, in that order.
inline PaintableTexture& AddCanvasParts(GameObject& obj, const std::shared_ptr<Material>& shared) {
    auto& renderer = obj.AddComponent<Renderer>();
    renderer.mesh = std::make_shared<Mesh>(MeshBuilder::Quad({1, 1}));
    renderer.materials = {shared};
    obj.AddComponent<MeshCollider>();
    return obj.AddComponent<PaintableTexture>();
}

struct Painter {
    GameObject* object;
    RayPainter* painter;
    Transform* pointA;
    Transform* pointB;

    /// The segment through world (x, y) on the canvas plane.
    void AimAt(float x, float y) const {
        pointA->SetPosition({x, y, -0.1f});
        pointB->SetPosition({x, y, 0.1f});
    }
};

/// A "Brush" object with a red PaintDecal and a RayPainter whose points
/// are its children "RayStart" and "RayEnd".
inline Painter AddPainter(GameObject& obj, bool withDecal = true) {
    if (withDecal) {
        auto& decal = obj.AddComponent<PaintDecal>();
        decal.color = kDecalRed;
    }
    Painter p{&obj, nullptr, &obj.CreateChild("RayStart").transform(), &obj.CreateChild("RayEnd").transform()};
    p.painter = &obj.AddComponent<RayPainter>();
    p.painter->pointA = p.pointA;
    p.painter->pointB = p.pointB;
    return p;
}

/// The canvas pixel under world (x, y).
inline Color32 PixelAt(const PaintableTexture& canvas, float x, float y) {
    const auto& t = *canvas.texture();
    return t.GetPixel(static_cast<int>((x + 0.5f) * t.width()), static_cast<int>((y + 0.5f) * t.height()));
}

inline bool IsPainted(Color32 c) { return c.g < 128; }

}  // namespace pd::testing
