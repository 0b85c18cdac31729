#pragma once
// The highlight behind the next-stage number: its image (on its own
// object) shows once the stage's progress reaches 1 and hides below that.
// The stage controller only ever announces 0, so in play it stays hidden
// from the first spawn on.

#include "engine/scene/Component.h"

namespace pd {

class Image;

class NextStageLabelBackground : public Component {
    PD_COMPONENT(NextStageLabelBackground)
public:
    void OnProgressChanged(float progress);

protected:
    /// Finds the image and listens to StageProgressChanged.
    void OnAttach() override;

private:
    Image* _image = nullptr;
};

}  // namespace pd
