#pragma once
// The display items' 3D models, built in code at load time.
//
// Every model is one flat-shaded mesh with vertex colours (so a plain white
// material shows it as designed), about 0.5 m tall, standing on y = 0 and
// centred on x and z, its front facing −z (the camera). One submesh.

#include <string>
#include <vector>

#include "engine/render/Mesh.h"

namespace pd {

/// The model of the item `itemId` (one of ItemModelIds()), named after it.
/// An unknown id logs a warning naming the id and gives a grey 0.3 m box,
/// so a content typo shows on the stand instead of stopping the game.
Mesh BuildItemModel(const std::string& itemId);

/// The ids BuildItemModel() knows, in a fixed order: "apple", "banana",
/// "cup", "mushroom", "house", "fish", "carrot", "sun", "lemon", "cherries",
/// "pear", "watermelon", "icecream", "strawberry", "balloons", "sailboat",
/// "flower", "rainbow", "cake", "rocket".
std::vector<std::string> ItemModelIds();

}  // namespace pd
