/*
 * Builds the installer's description once, through the shared Describe helper, and reuses it.
 */
#include "game/haptics/HapticFeedbackInstaller.h"

namespace pd {

const TypeDescription& HapticFeedbackInstaller::StaticDescription() {
    static const TypeDescription d = Describe<HapticFeedbackInstaller>("HapticFeedbackInstaller");
    return d;
}

}  // namespace pd
