/*
 * Switches its image on or off on each progress report. Nothing is set at attach, so the image
 * keeps the state it had until the first report.
 */
#include "game/stages/NextStageLabelBackground.h"

#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/stages/StagesControllerChannels.h"

namespace pd {

void NextStageLabelBackground::OnAttach() {
    _image = GetComponent<Image>();
    if (!_image) Log::Error("NextStageLabelBackground on \"" + gameObject().Path() + "\" needs an Image on its object");
    subscriptions().Add<&NextStageLabelBackground::OnProgressChanged>(StagesControllerChannels::StageProgressChanged,
                                                                      this);
}

void NextStageLabelBackground::OnProgressChanged(float progress) {
    // Exactly 1 counts as complete: 0.99 hides the image, 1 shows it.
    if (_image) _image->SetEnabled(progress >= 1);
}

}  // namespace pd
