#pragma once
// Base of the settings switches: a button that shows its state as one of
// two sprites in an image. What a click does, and when the state changes,
// is the derived switch's business; RefreshSprite() shows the current one.

#include <memory>

#include "game/widgets/ClickRelay.h"

namespace pd {

class Image;
class Texture;

class SwitchButton : public ClickRelay {
public:
    /// Shows the state; may be none (nothing is shown).
    Image* image = nullptr;
    /// Shown while on, and while off.
    std::shared_ptr<Texture> activeSprite, inactiveSprite;

    bool currentlyActive() const { return _currentlyActive; }
    /// Puts activeSprite into the image when on, inactiveSprite when off.
    void RefreshSprite();

    void RemapReferences(const CloneMap& map) override;

protected:
    SwitchButton() = default;
    SwitchButton(const SwitchButton&) = default;

    bool _currentlyActive = true;
};

}  // namespace pd
