#pragma once
// The finish-painting button. Hidden at every stage start; once the player
// has spent 6 s of actual painting in the stage (the hold-to-paint timer at
// 1, not merely holding), it fades in, pulses and becomes clickable.

#include "game/painting/PaintingFinishButtonViewChannels.h"
#include "game/widgets/ClickRelay.h"

namespace pd {

class Image;

class PaintingFinishButtonView : public ClickRelay, public PaintingFinishButtonViewChannels {
    PD_COMPONENT(PaintingFinishButtonView)
public:
    PaintingFinishButtonView() = default;
    void OnStageStarted(int stage);
    void OnPaintingChanged(bool isPainting);
    void OnButtonClicked() override;

    float showButtonDelayTimer() const { return _showButtonDelayTimer; }

protected:
    void OnAttach() override;
    void OnTick() override;

private:
    static constexpr float _showButtonDelayTime = 6.0f;
    static constexpr float _buttonAppearSpeed = 2.0f;

    Transform* _transform = nullptr;
    Image* _image = nullptr;
    bool _isPainting = false;
    float _showButtonDelayTimer = 0;
};

}  // namespace pd
