/*
 * Splits the work in two: a progress report only sets the target, and the tick moves the width
 * towards it.
 */
#include "game/stages/StageProgressBar.h"

#include "engine/app/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/stages/StagesControllerChannels.h"

namespace pd {

void StageProgressBar::OnAttach() {
    _targetImage = GetComponent<RectTransform>();
    if (!_targetImage)
        Log::Error("StageProgressBar on \"" + gameObject().Path() + "\" needs a RectTransform on its object");
    subscriptions().Add<&StageProgressBar::OnProgressChanged>(StagesControllerChannels::StageProgressChanged, this);
}

void StageProgressBar::OnProgressChanged(float progress) {
    _targetFill = progress;
    // The snap goes to 0, not to minWidth; a minWidth above 0 is then eased up to by the ticks.
    if (progress == 0 && _targetImage) _targetImage->sizeDelta.x = 0;
}

void StageProgressBar::OnTick() {
    if (!_targetImage) return;
    const float target = Lerp(minWidth, maxWidth, _targetFill);
    // At 60 frames per second a step covers about 1/12 of the gap: from 0 towards 600 the first
    // adds about 50.
    _targetImage->sizeDelta.x = Lerp(_targetImage->sizeDelta.x, target, Time::deltaTime() * _lerpSpeed);
}

}  // namespace pd
