#pragma once
// The opponent's canvas (on the canvas template). It shows the template's
// own material until a painting is applied; applying one gives the renderer
// a fresh copy of its current material with the painting as main texture,
// so the template and other canvases keep their look. Every live opponent
// canvas listens to EnemyController.RequestTextureApply.

#include <memory>

#include "engine/scene/Component.h"

namespace pd {

class Renderer;
class Texture;

class EnemyCanvasView : public Component {
    PD_COMPONENT(EnemyCanvasView)
public:
    /// Shows `newTexture`; none leaves the canvas as it is.
    void ApplyTexture(const std::shared_ptr<Texture>& newTexture);

    Renderer* canvasRenderer() const { return _renderer; }

protected:
    void OnAttach() override;

private:
    Renderer* _renderer = nullptr;
};

}  // namespace pd
