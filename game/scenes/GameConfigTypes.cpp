/*
 * Tells the config loader which C++ classes the content may hold, one registration per class.
 * BootGame fills a registry with it once and passes that to AssetDatabase::LoadFolder. Many
 * configs are paired with an installer that hands them to the game scene by injection; others are
 * looked up in the asset database by type or name. A new config class needs its include and its
 * registration here before content can use it.
 */
#include "game/scenes/GameConfigTypes.h"

#include "game/audio/MusicConfig.h"
#include "game/audio/MusicInstaller.h"
#include "game/audio/SFXConfig.h"
#include "game/audio/SFXInstaller.h"
#include "game/camera/CameraConfig.h"
#include "game/camera/CameraInstaller.h"
#include "game/camera/CameraStateConfig.h"
#include "game/contest/CharactersConfig.h"
#include "game/contest/CharactersInstaller.h"
#include "game/contest/DisplayConfig.h"
#include "game/contest/DisplayInstaller.h"
#include "game/contest/DisplayItemConfig.h"
#include "game/contest/EnemyConfig.h"
#include "game/contest/EnemyInstaller.h"
#include "game/contest/JudgesConfig.h"
#include "game/contest/JudgesInstaller.h"
#include "game/contest/PaintColorConfig.h"
#include "game/contest/RevealingConfig.h"
#include "game/contest/RevealingInstaller.h"
#include "game/core/SceneInstallerList.h"
#include "game/devtools/ScriptableInspectorConfig.h"
#include "game/haptics/HapticFeedbackConfig.h"
#include "game/haptics/HapticFeedbackInstaller.h"
#include "game/localisation/TranslationConfig.h"
#include "game/localisation/TranslationInstaller.h"
#include "game/painting/InputConfig.h"
#include "game/painting/InputInstaller.h"
#include "game/painting/PaintingConfig.h"
#include "game/painting/PaintingInstaller.h"
#include "game/publisher/ZelkRemoteConfig.h"
#include "game/publisher/ZelkRemoteConfigInstaller.h"
#include "game/stages/StageConfig.h"
#include "game/stages/StageHudConfig.h"
#include "game/stages/StagesInstaller.h"
#include "game/stages/StagesSet.h"

namespace pd {

void RegisterGameConfigTypes(ConfigTypeRegistry& types) {
    // The game scene finds its list by name, and the 14 installer types that list is checked
    // against are all registered below.
    types.Register<SceneInstallerList>();
    types.Register<StageConfig>();
    types.Register<StagesSet>();
    types.Register<StagesInstaller>();
    types.Register<PaintColorConfig>();
    // Has no installer of its own: BuildMainScene goes through all of these in the database and
    // refuses one with more colours than the palette has spawn points.
    types.Register<DisplayItemConfig>();
    types.Register<DisplayConfig>();
    types.Register<DisplayInstaller>();
    types.Register<PaintingConfig>();
    types.Register<PaintingInstaller>();
    types.Register<InputConfig>();
    types.Register<InputInstaller>();
    types.Register<CameraStateConfig>();
    types.Register<CameraConfig>();
    types.Register<CameraInstaller>();
    types.Register<MusicConfig>();
    types.Register<MusicInstaller>();
    types.Register<SFXConfig>();
    types.Register<SFXInstaller>();
    types.Register<HapticFeedbackConfig>();
    types.Register<HapticFeedbackInstaller>();
    // Reaches the loading scene by name and the game scene through the installer below.
    types.Register<ZelkRemoteConfig>();
    types.Register<ZelkRemoteConfigInstaller>();
    // Also without an installer; the game scene takes it by name, and BootGame refuses content
    // that lacks it.
    types.Register<ScriptableInspectorConfig>();
    types.Register<EnemyConfig>();
    types.Register<EnemyInstaller>();
    types.Register<RevealingConfig>();
    types.Register<RevealingInstaller>();
    types.Register<JudgesConfig>();
    types.Register<JudgesInstaller>();
    types.Register<CharactersConfig>();
    types.Register<CharactersInstaller>();
    types.Register<TranslationConfig>();
    types.Register<TranslationInstaller>();
    types.Register<StageHudConfig>();
}

}  // namespace pd
