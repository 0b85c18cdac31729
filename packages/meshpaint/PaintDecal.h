#pragma once
// The paint a painter lays: colour and brush shape. The game sets `color`;
// the scene sets the rest. A decal lives on an object; its warnings name it. RayPainter (and any caller of
// PaintableTexture::Paint / StrokeTo) reads the values at each dab, so a
// change takes effect on the next dab.

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "packages/meshpaint/PaintBrush.h"

namespace pd {

class PaintDecal : public Component {
    PD_COMPONENT(PaintDecal)
public:
    /// Texture width at which `radius` is measured in pixels.
    static constexpr int kReferenceSize = 512;

    /// Paint colour, straight alpha; the alpha scales `opacity`. Default opaque black.
    Color color = Color::Black();
    /// Dab radius in pixels of a kReferenceSize-wide texture; scaled with the
    /// painted texture's width (24 px on a 1024 canvas). Valid from 0 up to
    /// 4096 pixels of the painted texture. Default 12.
    float radius = 12.0f;
    /// [0, 1]: 0 falls off softly from the centre, 1 is a hard edge. Default 0.3.
    float hardness = 0.3f;
    /// [0, 1]: strength at the centre of a dab. Default 1.
    float opacity = 1.0f;
    /// Distance between the dabs of a stroke as a fraction of the radius,
    /// [0.05, 4]. Default 0.25, a solid line.
    float spacing = 0.25f;

    /// The brush for a texture `textureWidth` pixels wide. Values outside
    /// their range are clamped; the first time that happens on this decal a
    /// warning names the decal's object and the fields.
    PaintBrush BrushFor(int textureWidth) const;

private:
    mutable bool _warnedRange = false;
};

}  // namespace pd
