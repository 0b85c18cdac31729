/*
 * Creates a CPU canvas on attach, shows it through a Renderer material slot, and turns uv paint
 * calls into pixel edits. OnAttach binds _raster to the texture's own pixels, so a dab lands in
 * the texture directly and the paint calls only have to report the touched rectangle as dirty.
 * Until then _texture is null, and painting, clearing and reading return early without using the
 * raster.
 */
#include "packages/meshpaint/PaintableTexture.h"

#include <string>

#include "engine/app/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "packages/meshpaint/PaintDecal.h"
#include "packages/meshpaint/PaintStroke.h"

namespace pd {

namespace {
// An out-of-range size is replaced by the default, not clamped to the nearest limit: 9000 becomes
// 512, not 8192.
int CheckedSize(int value, const char* field, const std::string& objectName) {
    if (value >= 1 && value <= PaintableTexture::kMaxSize) return value;
    Log::Warning("PaintableTexture on '" + objectName + "': " + field + " " + std::to_string(value) +
                 " is outside 1 to " + std::to_string(PaintableTexture::kMaxSize) + "; using " +
                 std::to_string(PaintableTexture::kDefaultSize));
    return PaintableTexture::kDefaultSize;
}
}  // namespace

void PaintableTexture::OnAttach() {
    const std::string& objectName = gameObject().name();
    const int w = CheckedSize(width, "width", objectName);
    const int h = CheckedSize(height, "height", objectName);
    // Made in its blank colour: the pixels are written once.
    _texture = std::make_shared<RenderTexture>(w, h, clearColor);
    _texture->SetName(objectName + "Paint");
    _texture->MarkDirty({0, 0, w, h});
    // The raster works on this raw pointer and size, so replacing _texture would require binding
    // again.
    _raster.Bind(_texture->data(), w, h);

    Renderer* renderer = GetComponent<Renderer>();
    if (!renderer) {
        Log::Warning("PaintableTexture on '" + objectName + "': no Renderer on the object; the canvas is not shown");
        return;
    }
    int slot = materialIndex;
    if (slot < 0) {
        Log::Warning("PaintableTexture on '" + objectName + "': materialIndex " + std::to_string(slot) +
                     " is negative; using 0");
        slot = 0;
    }
    // A slot at or past materialCount() counts as empty, and a new material is made for it below.
    const std::shared_ptr<Material> current =
        slot < renderer->materialCount() ? renderer->materials[static_cast<std::size_t>(slot)] : nullptr;
    // Setting mainTexture on the existing material would show this canvas on other objects that
    // share it, hence the copy.
    std::shared_ptr<Material> own =
        current ? Material::Copy(*current) : std::make_shared<Material>(objectName + "Paint");
    own->mainTexture = _texture;
    renderer->SetMaterial(slot, std::move(own));
}

Vec2 PaintableTexture::UvToPixels(Vec2 uv) const {
    if (!_texture) return {};
    // Nothing is clamped here. On a 512 × 256 canvas, uv (0.5, 0.25) gives (256, 64), and uv (1.5,
    // 0) gives x = 768, which is off the canvas.
    return {uv.x * static_cast<float>(_texture->width()), uv.y * static_cast<float>(_texture->height())};
}

RectInt PaintableTexture::Paint(const PaintDecal& decal, Vec2 uv) {
    if (!_texture) return {};
    const Vec2 p = UvToPixels(uv);
    // The brush is derived from the canvas width alone; the height plays no part.
    const RectInt r = _raster.Stamp(p.x, p.y, decal.BrushFor(_texture->width()));
    if (!r.empty()) _texture->MarkDirty(r);
    return r;
}

RectInt PaintableTexture::StrokeTo(PaintStroke& stroke, const PaintDecal& decal, Vec2 uv) {
    if (!_texture) return {};
    const RectInt r = stroke.StrokeTo(_raster, decal.BrushFor(_texture->width()), UvToPixels(uv));
    if (!r.empty()) _texture->MarkDirty(r);
    return r;
}

void PaintableTexture::Clear() {
    // A PaintStroke in progress is not ended by this, so its next point still joins to the one
    // before the clear.
    if (_texture) _texture->Fill(clearColor);
}

bool PaintableTexture::ReadPixels(RectInt rect, Texture2D& into, int dstX, int dstY) const {
    return _texture && into.ReadPixels(*_texture, rect, dstX, dstY);
}

uint64_t PaintableTexture::Checksum() const {
    return _texture ? PaintRaster::Checksum(_texture->data(), _texture->byteSize()) : 0;
}

}  // namespace pd
