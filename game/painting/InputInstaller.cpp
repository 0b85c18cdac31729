/*
 * Hands out the installer's type description, created on the first call and shared afterwards.
 */
#include "game/painting/InputInstaller.h"

namespace pd {

const TypeDescription& InputInstaller::StaticDescription() {
    static const TypeDescription d = Describe<InputInstaller>("InputInstaller");
    return d;
}

}  // namespace pd
