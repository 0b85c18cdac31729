#pragma once
// The opponent's view of each display item: one sketch per item id of the
// game's item models, in the same order, using only the item's own paint
// colours (ArtPalette).

#include <string>
#include <vector>

#include "apps/contentgen/PaintingSketch.h"

namespace pd {

/// Every item's sketch, in the order of ItemModelIds(): "apple", "banana",
/// "cup", "mushroom", "house", "fish", "carrot", "sun", "lemon", "cherries",
/// "pear", "watermelon", "icecream", "strawberry", "balloons", "sailboat",
/// "flower", "rainbow", "cake", "rocket".
const std::vector<PaintingSketch>& ItemSketches();

/// The sketch of `itemId`, or nullptr when there is none.
const PaintingSketch* FindItemSketch(const std::string& itemId);

}  // namespace pd
