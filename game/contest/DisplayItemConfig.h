#pragma once
// The object painted in a stage: its model, its colours and the opponent's
// ready-made paintings of it.

#include <memory>
#include <string>
#include <vector>

#include "engine/config/ConfigAsset.h"
#include "engine/config/Template.h"
#include "engine/render/Texture.h"
#include "game/contest/PaintColorConfig.h"

namespace pd {

class DisplayItemView;

class DisplayItemConfig : public ConfigAsset {
    PD_CONFIG_ASSET(DisplayItemConfig)
public:
    /// Identifier sent to analytics and used in the snapshot's file name.
    std::string itemId;
    /// The model placed on the stand.
    Template<DisplayItemView> itemView;
    /// The paint colours offered; element 0 is preselected, element i goes to
    /// the palette's i-th spawn point and the i-th tube. At least one, and no
    /// more than the palette has spawn points.
    std::vector<PaintColorConfig*> itemColors;
    /// The opponent's finished paintings of this item; one is drawn per
    /// stage. At least one, each kPaintingSize × kPaintingSize pixels.
    std::vector<std::shared_ptr<Texture>> enemyPaintings;

    /// Side in pixels of an opponent painting, the size of a canvas snapshot.
    static constexpr int kPaintingSize = 512;
};

}  // namespace pd
