#pragma once
// One selectable paint colour.

#include "engine/config/ConfigAsset.h"
#include "engine/math/Color.h"

namespace pd {

class PaintColorConfig : public ConfigAsset {
    PD_CONFIG_ASSET(PaintColorConfig)
public:
    /// What is painted: given to the paint decal, shown on the tool tip, and
    /// used to tell which paint blob is selected. RGBA in [0, 1].
    Color color = Color::White();
    /// What the paint blob's material and the paint tube show; may differ
    /// from `color` (a glossier or lighter look of the same paint).
    Color MaterialColor = Color::White();
};

}  // namespace pd
