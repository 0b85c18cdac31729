/*
 * Builds the installer's type description once, on the first call, and shares it.
 */
#include "game/audio/MusicInstaller.h"

namespace pd {

const TypeDescription& MusicInstaller::StaticDescription() {
    static const TypeDescription d = Describe<MusicInstaller>("MusicInstaller");
    return d;
}

}  // namespace pd
