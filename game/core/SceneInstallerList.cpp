#include "game/core/SceneInstallerList.h"

namespace pd {

const TypeDescription& SceneInstallerList::StaticDescription() {
    static const TypeDescription d =
        TypeDescription::Of<SceneInstallerList>("SceneInstallerList")
            .Field("installers", &SceneInstallerList::installers, {Bounds::NoneMissing<Installer>()})
            .Build();
    return d;
}

}  // namespace pd
