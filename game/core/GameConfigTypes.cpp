#include "game/core/GameConfigTypes.h"

#include "game/core/SceneInstallerList.h"
#include "game/stages/StageConfig.h"
#include "game/stages/StagesInstaller.h"
#include "game/stages/StagesSet.h"

namespace pd {

const TypeDescription& SceneInstallerList::StaticDescription() {
    static const TypeDescription d =
        TypeDescription::Of<SceneInstallerList>("SceneInstallerList")
            .Field("installers", &SceneInstallerList::installers, {Bounds::NoneMissing<Installer>()})
            .Build();
    return d;
}

void RegisterGameConfigTypes(ConfigTypeRegistry& types) {
    types.Register<SceneInstallerList>();
    types.Register<StageConfig>();
    types.Register<StagesSet>();
    types.Register<StagesInstaller>();
}

}  // namespace pd
