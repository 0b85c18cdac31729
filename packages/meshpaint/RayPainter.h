#pragma once
// Paints where the segment between two points meets a paintable canvas.
//
// Every tick while enabled (and active in the hierarchy) it casts the
// segment from `pointA` to `pointB` (Physics::Linecast, nearest hit). When
// the hit collider's object or one of its parents has an enabled, attached
// PaintableTexture, the decal is stamped at the hit's texture coordinate,
// joined to the previous hit of the same stroke by spaced dabs so a fast
// movement leaves a continuous line (PaintStroke). The stroke ends, and the
// next hit starts a new one without a joining line, when:
//   - a tick's segment misses, or hits something that is not a canvas;
//   - the hit is on a different canvas than the stroke's;
//   - the painter is disabled (SetEnabled(false)), or a frame passes
//     without its tick (object inactive);
//   - a point or the decal is missing.
// Holding still on a hit lays no further paint (dabs follow movement).
// While disabled it paints nothing.
//
// The decal is `decal` when the scene sets it; when null, the first
// PaintDecal on this object or its parents, else on its descendants
// (looked up when needed and kept while its object lives). Without points
// or a decal it paints nothing and warns once.

#include <cstdint>

#include "engine/physics/PhysicsFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "packages/meshpaint/PaintStroke.h"

namespace pd {

class PaintDecal;
class PaintableTexture;

class RayPainter : public Component {
    PD_COMPONENT(RayPainter)
public:
    RayPainter() = default;
    /// Copies the settings (points, decal, enabled flag), not the stroke.
    RayPainter(const RayPainter& o) : Component(o), pointA(o.pointA), pointB(o.pointB), decal(o.decal) {}

    /// First and second point of the segment, read every tick. Not owned. Default none.
    Transform* pointA = nullptr;
    Transform* pointB = nullptr;
    /// The paint to lay; null looks one up (see above). Not owned. Default none.
    PaintDecal* decal = nullptr;

    void RemapReferences(const CloneMap& map) override;

    /// The decal in use: `decal`, else the looked-up one; nullptr when none.
    PaintDecal* activeDecal();
    /// Whether a stroke is in progress, and on which canvas (nullptr when none).
    bool isStroking() const { return _stroke.active(); }
    PaintableTexture* strokeCanvas() const { return _stroke.active() ? _canvas.get() : nullptr; }
    const PaintStroke& stroke() const { return _stroke; }

protected:
    void OnTick() override;
    void OnEnabledChanged() override;
    void OnDetach() override;

private:
    void EndStroke();
    void WarnOnce(const char* problem);
    /// The PaintableTexture on the collider's object or its parents.
    PaintableTexture* CanvasOf(const Collider& collider);

    PaintStroke _stroke;
    Handle<PaintableTexture> _canvas;
    Handle<PaintDecal> _foundDecal;
    // The last CanvasOf() answer, for that collider at that structure version.
    const Collider* _lookupCollider = nullptr;
    uint64_t _lookupVersion = 0;
    PaintableTexture* _lookupCanvas = nullptr;
    long _lastTickFrame = -1;
    bool _warned = false;
};

}  // namespace pd
