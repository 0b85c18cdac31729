/*
 * Shows the state as a sprite, but only when RefreshSprite() is called; changing _currentlyActive
 * alone leaves the image as it was.
 */
#include "game/widgets/SwitchButton.h"

#include "engine/scene/CloneMap.h"
#include "engine/ui/Image.h"

namespace pd {

void SwitchButton::RefreshSprite() {
    if (image) image->sprite = _currentlyActive ? activeSprite : inactiveSprite;
}

void SwitchButton::RemapReferences(const CloneMap& map) { map.Remap(image); }

}  // namespace pd
