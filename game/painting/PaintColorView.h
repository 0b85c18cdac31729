#pragma once
// One paint blob on the palette (an instance of the paint template). A tap
// selects its colour, then sends the tool to dip into it; the selected blob
// swells through its first blend shape.

#include "engine/input/PointerClickHandler.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "game/painting/PaintColorViewChannels.h"

namespace pd {

class PaintColorConfig;
class SkinnedMeshRenderer;

class PaintColorView : public Component, public PaintColorViewChannels, public IPointerClickHandler {
    PD_COMPONENT(PaintColorView)
public:
    /// Called by the palette right after the blob is created, before its
    /// first tick: takes the colour, gives the renderer a material of its own
    /// in the colour's MaterialColor and hides the blob (scale 0).
    void Initialize(PaintColorConfig* config);
    /// The appear animation's scale.
    void ChangeAnimationState(float state);
    void OnColorChanged(Color newColor);
    /// A tap (press and release on the blob).
    void OnPointerClick() override;

    bool isSelected() const { return _isSelected; }
    PaintColorConfig* colorConfig() const { return _colorConfig; }
    SkinnedMeshRenderer* blobRenderer() const { return _renderer; }

protected:
    void OnAttach() override;
    /// The selection bulge: blend shape 0 eases towards 100 (rate 8) when
    /// selected, towards 0 (rate 1) otherwise.
    void OnTick() override;

private:
    PaintColorConfig* _colorConfig = nullptr;
    SkinnedMeshRenderer* _renderer = nullptr;
    Transform* _transform = nullptr;
    bool _isSelected = false;
};

}  // namespace pd
