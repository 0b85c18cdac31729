#pragma once
// Every config asset type of the game, for the content loader.

#include "engine/config/AssetDatabase.h"

namespace pd {

void RegisterGameConfigTypes(ConfigTypeRegistry& types);

}  // namespace pd
