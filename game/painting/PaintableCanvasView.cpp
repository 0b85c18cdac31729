/*
 * Caches the object's Renderer on attach; canvasRenderer() returns null before that.
 */
#include "game/painting/PaintableCanvasView.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace pd {

void PaintableCanvasView::OnAttach() { _renderer = GetComponent<Renderer>(); }

}  // namespace pd
