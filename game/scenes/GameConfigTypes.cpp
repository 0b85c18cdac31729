#include "game/scenes/GameConfigTypes.h"

#include "game/contest/DisplayConfig.h"
#include "game/contest/DisplayInstaller.h"
#include "game/contest/DisplayItemConfig.h"
#include "game/contest/PaintColorConfig.h"
#include "game/core/SceneInstallerList.h"
#include "game/localisation/TranslationConfig.h"
#include "game/localisation/TranslationInstaller.h"
#include "game/painting/InputConfig.h"
#include "game/painting/InputInstaller.h"
#include "game/painting/PaintingConfig.h"
#include "game/painting/PaintingInstaller.h"
#include "game/stages/StageConfig.h"
#include "game/stages/StageHudConfig.h"
#include "game/stages/StagesInstaller.h"
#include "game/stages/StagesSet.h"

namespace pd {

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
    types.Register<TranslationConfig>();
    types.Register<TranslationInstaller>();
    types.Register<StageHudConfig>();
}

}  // namespace pd
