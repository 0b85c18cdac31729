/*
 * Makes the installer's type description on first use and returns the same one afterwards.
 */
#include "game/contest/EnemyInstaller.h"

namespace pd {

const TypeDescription& EnemyInstaller::StaticDescription() {
    static const TypeDescription d = Describe<EnemyInstaller>("EnemyInstaller");
    return d;
}

}  // namespace pd
