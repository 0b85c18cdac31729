#pragma once
// The root of a UI tree. Every RectTransform below it is laid out in canvas
// units and drawn and hit-tested in screen pixels.
//
// Scaling: the layout is authored for `referenceResolution` (720 × 1280,
// portrait). The scale factor is the smaller of screen width / reference
// width and screen height / reference height, and the canvas covers the
// whole screen, so in canvas units it is at least the reference size on both
// axes (on a taller phone it is taller, on a wider one wider). Hence:
// - the whole reference layout always fits on screen, nothing is cropped;
// - elements anchored to the centre stay centred, elements anchored to an
//   edge or corner hug that edge of the screen;
// - stretched backgrounds (anchors 0..1) fill the screen without bars.
// On a 720 × 1280 screen the factor is 1 and canvas units are pixels.
//
// Only the top-most Canvas of a branch is a root; a Canvas below another one
// is laid out as a plain element of the outer canvas and its sortOrder is
// ignored. The RectTransform of a root canvas's own object, if any, is
// ignored: the canvas rect is the screen.

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace pd {

class Canvas : public Component {
    PD_COMPONENT(Canvas)
public:
    /// The size the layout is authored for, in canvas units. Default 720 × 1280.
    /// A size that is not above 0 on both axes falls back to the default
    /// (warned once per canvas).
    Vec2 referenceResolution{720.0f, 1280.0f};
    /// Canvases draw and take input in ascending order: a higher sortOrder
    /// is on top; equal values keep hierarchy order (later on top). Default 0.
    int sortOrder = 0;

    /// Screen pixels per canvas unit (see the scaling note above).
    float scaleFactor() const;
    /// The canvas rect in screen pixels: the whole screen.
    Rect rect() const;
    /// The canvas size in canvas units (screen size / scaleFactor()).
    Vec2 size() const;
    /// The layout space of the canvas's children: bottom-left origin, canvas
    /// units scaled by scaleFactor().
    RectTransform::Space space() const;
    /// No Canvas on any parent object.
    bool isRootCanvas() const;

private:
    Vec2 Reference() const;
    mutable bool _warnedReference = false;
};

}  // namespace pd
