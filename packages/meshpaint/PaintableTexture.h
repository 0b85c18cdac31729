#pragma once
// Makes the object's mesh paintable: a CPU RGBA8 canvas shown through the
// object's Renderer.
//
// When attached it creates its own RenderTexture of `width` × `height`
// filled with `clearColor`, named "<object name>Paint", and gives the
// Renderer on the same object a material of its own (a copy of the material
// in `materialIndex`, or a new one) whose mainTexture is that texture. Copies
// of a template therefore never share a canvas. Add the Renderer before this
// component; without one the canvas still paints but is not shown (warned).
//
// Painting goes through the texture's pixels and marks what it touched
// dirty (Texture::MarkDirty), so the renderer uploads only the union of the
// changed rectangles. Coordinates are texture uvs: (0, 0) is the
// bottom-left corner, (1, 1) the top-right; paint outside is clipped.
// Before it is attached there is no texture and painting does nothing.

#include <cstdint>
#include <memory>

#include "engine/math/Vector.h"
#include "engine/render/Color32.h"
#include "engine/render/RectInt.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "packages/meshpaint/PaintRaster.h"

namespace pd {

class PaintDecal;
class PaintStroke;
class Texture2D;

class PaintableTexture : public Component {
    PD_COMPONENT(PaintableTexture)
public:
    /// Largest accepted width or height.
    static constexpr int kMaxSize = 8192;
    static constexpr int kDefaultSize = 512;

    PaintableTexture() = default;
    /// Copies the settings only: a copy makes its own texture when attached.
    PaintableTexture(const PaintableTexture& o)
        : Component(o), width(o.width), height(o.height), clearColor(o.clearColor), materialIndex(o.materialIndex) {}

    /// Canvas size in pixels, read when attached; 1 … kMaxSize, otherwise
    /// kDefaultSize with a warning. Default 512 × 512.
    int width = kDefaultSize;
    int height = kDefaultSize;
    /// The blank canvas. Default opaque white.
    Color32 clearColor = Color32::White();
    /// Renderer material slot that shows the canvas. Default 0.
    int materialIndex = 0;

    /// The canvas; nullptr before attach.
    const std::shared_ptr<RenderTexture>& texture() const { return _texture; }

    /// One dab of `decal` at `uv`. Returns the touched pixel rectangle.
    RectInt Paint(const PaintDecal& decal, Vec2 uv);
    /// Continues (or starts) `stroke` to `uv` with spaced dabs of `decal`
    /// (see PaintStroke). The stroke's points are this texture's pixels: use
    /// one stroke per texture and End() it before moving to another.
    RectInt StrokeTo(PaintStroke& stroke, const PaintDecal& decal, Vec2 uv);
    /// Fills the canvas with `clearColor`.
    void Clear();

    /// Copies `rect` of the canvas into `into` at (dstX, dstY) (clipped to
    /// both); false when nothing overlaps or there is no canvas yet.
    bool ReadPixels(RectInt rect, Texture2D& into, int dstX = 0, int dstY = 0) const;
    /// PaintRaster::Checksum of every pixel; 0 before attach.
    uint64_t Checksum() const;
    /// `uv` in this canvas's pixel coordinates.
    Vec2 UvToPixels(Vec2 uv) const;

protected:
    void OnAttach() override;

private:
    std::shared_ptr<RenderTexture> _texture;
    PaintRaster _raster;
};

}  // namespace pd
