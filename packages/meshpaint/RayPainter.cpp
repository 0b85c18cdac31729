/*
 * Feeds the texture coordinate of each tick's raycast hit into one PaintStroke on the canvas that
 * was hit. OnTick checks its inputs, the hit and the canvas in turn, and each early return first
 * calls EndStroke() so that a later hit is not joined across the gap. _stroke and _canvas belong
 * together, because the stroke's last point is in the pixels of that one canvas.
 */
#include "packages/meshpaint/RayPainter.h"

#include <string>

#include "engine/app/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "packages/meshpaint/PaintDecal.h"
#include "packages/meshpaint/PaintableTexture.h"

namespace pd {

void RayPainter::RemapReferences(const CloneMap& map) {
    map.Remap(pointA);
    map.Remap(pointB);
    map.Remap(decal);
}

PaintDecal* RayPainter::activeDecal() {
    if (decal) return decal;
    // The kept decal wins even if a closer one is added later. A search that finds nothing is
    // repeated on the next call.
    if (PaintDecal* found = _foundDecal.get()) return found;
    PaintDecal* found = GetComponentInParent<PaintDecal>();
    if (!found) found = GetComponentInChildren<PaintDecal>();
    _foundDecal.Reset(found);
    return found;
}

void RayPainter::OnTick() {
    // A frame without this tick (the object was inactive) breaks the stroke.
    const long frame = Time::frameCount();
    // If the last tick was in frame 10 and this is frame 12, 10 differs from 11 and the stroke
    // ends.
    if (_lastTickFrame != frame - 1) EndStroke();
    _lastTickFrame = frame;

    if (!pointA || !pointB) {
        WarnOnce("pointA or pointB is not set");
        EndStroke();
        return;
    }
    PaintDecal* paint = activeDecal();
    if (!paint) {
        WarnOnce("no PaintDecal set or found on its object, parents or children");
        EndStroke();
        return;
    }
    RaycastHit hit;
    if (!Physics::Linecast(pointA->position(), pointB->position(), hit) || !hit.collider) {
        EndStroke();
        return;
    }
    PaintableTexture* canvas = CanvasOf(*hit.collider);
    if (!canvas || !canvas->enabled() || !canvas->IsAttached()) {
        EndStroke();
        return;
    }
    // The first hit after EndStroke() also comes through here, since _canvas is then null; ending
    // an inactive stroke again changes nothing.
    if (_canvas.get() != canvas) {
        _stroke.End();
        _canvas.Reset(canvas);
    }
    canvas->StrokeTo(_stroke, *paint, hit.textureCoord);
}

PaintableTexture* RayPainter::CanvasOf(const Collider& collider) {
    // A stroke hits the same collider tick after tick: the answer stands
    // until an object or component comes or goes (which also covers the
    // collider or canvas being freed).
    const uint64_t version = GameObject::structureVersion();
    // The address alone would not do, because a new collider can be allocated where a freed one
    // was. A null answer is cached too.
    if (&collider != _lookupCollider || version != _lookupVersion) {
        _lookupCollider = &collider;
        _lookupVersion = version;
        _lookupCanvas = collider.gameObject().GetComponentInParent<PaintableTexture>();
    }
    return _lookupCanvas;
}

void RayPainter::OnEnabledChanged() {
    if (!enabled()) EndStroke();
}

void RayPainter::OnDetach() { EndStroke(); }

void RayPainter::EndStroke() {
    _stroke.End();
    _canvas.Reset(nullptr);
}

void RayPainter::WarnOnce(const char* problem) {
    // One flag serves both problems, so after the first warning the other one is not logged.
    if (_warned) return;
    _warned = true;
    Log::Warning("RayPainter on '" + gameObject().name() + "': " + problem + "; painting nothing");
}

}  // namespace pd
