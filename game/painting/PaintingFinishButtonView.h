#pragma once
// The finish-painting button. Hidden at every stage start; once the player
// has spent 6 s of actual painting in the stage (the hold-to-paint timer at
// 1, not merely holding), it fades in, pulses and becomes clickable.

#include "engine/core/Channel.h"
#include "engine/scene/Component.h"

namespace pd {

class Button;
class Image;

class PaintingFinishButtonView : public Component {
    PD_COMPONENT(PaintingFinishButtonView)
public:
    /// The player asked to finish painting (on click).
    static inline Channel<> FinishPaintingRequested{"PaintingFinishButtonView.FinishPaintingRequested"};

    void OnStageStarted(int stage);
    void OnPaintingChanged(bool isPainting);
    void OnButtonClicked();

    float showButtonDelayTimer() const { return _showButtonDelayTimer; }

protected:
    void OnAttach() override;
    void OnTick() override;
    void OnDetach() override;

private:
    static constexpr float _showButtonDelayTime = 6.0f;
    static constexpr float _buttonAppearSpeed = 2.0f;

    Transform* _transform = nullptr;
    Button* _buttonCached = nullptr;
    Image* _image = nullptr;
    bool _isPainting = false;
    float _showButtonDelayTimer = 0;
};

}  // namespace pd
