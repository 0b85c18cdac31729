/*
 * Builds this installer's type description on first use and returns that same one afterwards.
 */
#include "game/audio/SFXInstaller.h"

namespace pd {

const TypeDescription& SFXInstaller::StaticDescription() {
    static const TypeDescription d = Describe<SFXInstaller>("SFXInstaller");
    return d;
}

}  // namespace pd
