#pragma once
// Makes the brush tip look soft: drags bend it (opposite to the drag), the
// bend is held while painting and relaxes towards straight when painting
// stops, and the tip takes the selected paint colour.

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/painting/PaintingConfig.h"
#include "packages/di/DiContainer.h"

namespace pd {

class Renderer;

class PaintingToolTipView : public Component, public Injectable {
    PD_COMPONENT(PaintingToolTipView)
public:
    /// The tip's bendable parts; all get the same local rotation, so a chain
    /// of them curves.
    std::vector<Transform*> tipTransforms;
    /// The tip's mesh, tinted with the paint colour (given a material of its own).
    Renderer* tipRenderer = nullptr;

    void DeclareInjections(Injector& injector) override { injector.Field("_config", _config); }
    void RemapReferences(const CloneMap& map) override;

    void OnToolMoveRequested(Vec2 moveVector);
    void OnPaintingChanged(bool isPainting);
    void OnColorChanged(Color newColor);

    /// x is always 0; y and z lie in [-1, 1].
    Vec3 currentBendVector() const { return _currentBendVector; }

protected:
    void OnAttach() override;
    void OnTick() override;

private:
    void HandleBrushStraighten();
    void HandleApplyRotation();

    PaintingConfig* _config = nullptr;
    Vec3 _currentBendVector{};
    bool _isPainting = false;
};

}  // namespace pd
