#pragma once
// The kinds of rewarded video the game can offer (none yet).

#include "engine/config/EnumNames.h"

namespace pd {

enum class RewardedVideoType { None = 0 };
PD_ENUM_NAMES(RewardedVideoType, {RewardedVideoType::None, "None"})

}  // namespace pd
