#pragma once
// A bar whose width shows the stage's progress: the rect of its own object
// eases, every tick, towards minWidth + progress × (maxWidth − minWidth),
// covering delta time × 5 of the remaining distance (the glide lands when
// that reaches 1). A progress of 0 snaps the width to 0 at once, so a new
// stage starts from an empty bar. Only the width changes (the rect's size
// beyond its anchors, x); the height is left as it is.

#include "engine/scene/Component.h"

namespace pd {

class RectTransform;

class StageProgressBar : public Component {
    PD_COMPONENT(StageProgressBar)
public:
    /// Width at progress 0, canvas units. Default 0.
    float minWidth = 0;
    /// Width at progress 1, canvas units. Default 600.
    float maxWidth = 600;

    void OnProgressChanged(float progress);
    float targetFill() const { return _targetFill; }

protected:
    /// Finds the rect on its own object and listens to StageProgressChanged.
    void OnAttach() override;
    /// One step of the glide.
    void OnTick() override;

private:
    static constexpr float _lerpSpeed = 5.0f;
    RectTransform* _targetImage = nullptr;
    float _targetFill = 0;
};

}  // namespace pd
