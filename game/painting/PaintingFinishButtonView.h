#pragma once
// The finish-painting button. Hidden at every stage start; once the player
// has spent 6 s of actual painting in the stage (the hold-to-paint timer at
// 1, not merely holding), it fades in, pulses and becomes clickable.
//
// The fade shows and hides the whole button: with a UI group on the
// button's own object the group's alpha carries it (image and caption
// together, and the hidden button lets taps through to what lies beneath);
// without one, the image's alpha does. Either way the image keeps the colour
// the scene gave it.

#include "game/painting/PaintingFinishButtonViewChannels.h"
#include "game/widgets/ClickRelay.h"

namespace pd {

class CanvasGroup;
class Image;

class PaintingFinishButtonView : public ClickRelay, public PaintingFinishButtonViewChannels {
    PD_COMPONENT(PaintingFinishButtonView)
public:
    PaintingFinishButtonView() = default;
    void OnStageStarted(int stage);
    void OnPaintingChanged(bool isPainting);
    void OnButtonClicked() override;

    float showButtonDelayTimer() const { return _showButtonDelayTimer; }
    /// How far the button has faded in: 0 hidden, 1 fully shown.
    float visibility() const { return _visibility; }

protected:
    void OnAttach() override;
    void OnTick() override;

private:
    /// Puts `_visibility` on the group, or on the image's alpha.
    void ApplyVisibility(bool takesTaps);

    static constexpr float _showButtonDelayTime = 6.0f;
    static constexpr float _buttonAppearSpeed = 2.0f;

    Transform* _transform = nullptr;
    Image* _image = nullptr;
    CanvasGroup* _group = nullptr;
    float _visibility = 0;
    bool _isPainting = false;
    float _showButtonDelayTimer = 0;
};

}  // namespace pd
