/*
 * Builds the installer's type description on the first call; later calls return the same object.
 */
#include "game/publisher/ZelkRemoteConfigInstaller.h"

namespace pd {

const TypeDescription& ZelkRemoteConfigInstaller::StaticDescription() {
    static const TypeDescription d = Describe<ZelkRemoteConfigInstaller>("ZelkRemoteConfigInstaller");
    return d;
}

}  // namespace pd
