/*
 * Adds the scene's installer list and the stage, paint colour, display, painting and input config
 * types to a registry that the caller owns.
 */
#include "game/core/GameConfigTypes.h"

#include "game/contest/DisplayConfig.h"
#include "game/core/SceneInstallerList.h"
#include "game/painting/InputConfig.h"
#include "game/painting/PaintingConfig.h"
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

// Keeps no state of its own; everything goes into the registry passed in. Within the stage,
// display, painting and input groups, the configs are registered ahead of their installer.
void RegisterGameConfigTypes(ConfigTypeRegistry& types) {
    types.Register<SceneInstallerList>();
    types.Register<StageConfig>();
    types.Register<StagesSet>();
    types.Register<StagesInstaller>();
    types.Register<PaintColorConfig>();
    types.Register<DisplayItemConfig>();
    types.Register<DisplayConfig>();
    types.Register<DisplayInstaller>();
    types.Register<PaintingConfig>();
    types.Register<PaintingInstaller>();
    types.Register<InputConfig>();
    types.Register<InputInstaller>();
}

}  // namespace pd
