/*
 * Describes the inspector's asset list to the config system as a single field, with a bound that
 * refuses a list holding a missing asset.
 */
#include "game/devtools/ScriptableInspectorConfig.h"

#include "engine/config/TypeDescription.h"

namespace pd {

const TypeDescription& ScriptableInspectorConfig::StaticDescription() {
    static const TypeDescription d =
        TypeDescription::Of<ScriptableInspectorConfig>("ScriptableInspectorConfig")
            .Field("configs", &ScriptableInspectorConfig::configs, {Bounds::NoneMissing<ConfigAsset>()})
            .Build();
    return d;
}

}  // namespace pd
