#pragma once
// The kinds of pulse the haptics service plays. Config files and traces
// use the member names; the values are the service's own numbering.

#include "engine/config/EnumNames.h"

namespace pd {

enum class HapticType {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    None = 7,  ///< plays nothing
};
PD_ENUM_NAMES(HapticType, {HapticType::Selection, "Selection"}, {HapticType::Success, "Success"},
              {HapticType::Warning, "Warning"}, {HapticType::Failure, "Failure"},
              {HapticType::LightImpact, "LightImpact"}, {HapticType::MediumImpact, "MediumImpact"},
              {HapticType::HeavyImpact, "HeavyImpact"}, {HapticType::None, "None"})

}  // namespace pd
