/*
 * Describes the opponent config's two fields: the canvas template is required and the name list
 * must hold at least one entry, as EnemyController draws a name from it.
 */
#include "game/contest/EnemyConfig.h"

#include "engine/config/TypeDescription.h"
#include "game/contest/EnemyCanvasView.h"

namespace pd {

const TypeDescription& EnemyConfig::StaticDescription() {
    static const TypeDescription d =
        TypeDescription::Of<EnemyConfig>("EnemyConfig")
            .Field("enemyCanvasTemplate", &EnemyConfig::enemyCanvasTemplate,
                   {Bounds::RequiredTemplate<EnemyCanvasView>()})
            .Field("enemyNames", &EnemyConfig::enemyNames, {Bounds::NonEmpty<std::string>()})
            .Build();
    return d;
}

}  // namespace pd
