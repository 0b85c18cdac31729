#pragma once
// The player's canvas (on the canvas template). The template also carries
// what makes it paintable: a collider and a paintable texture that becomes
// its material's main texture.

#include "engine/scene/Component.h"

namespace pd {

class Renderer;

class PaintableCanvasView : public Component {
    PD_COMPONENT(PaintableCanvasView)
public:
    Renderer* canvasRenderer() const { return _renderer; }

protected:
    void OnAttach() override;

private:
    Renderer* _renderer = nullptr;
};

}  // namespace pd
