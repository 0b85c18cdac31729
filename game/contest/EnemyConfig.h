#pragma once
// The opponent: the canvas spawned for it every stage and the names it may
// bear (one is drawn per stage).

#include <string>
#include <vector>

#include "engine/config/ConfigAsset.h"
#include "engine/config/Template.h"

namespace pd {

class EnemyCanvasView;

class EnemyConfig : public ConfigAsset {
    PD_CONFIG_ASSET(EnemyConfig)
public:
    /// The opponent's canvas; its root carries an EnemyCanvasView and a
    /// Renderer whose material shows until the reveal.
    Template<EnemyCanvasView> enemyCanvasTemplate;
    /// At least one name; the same name may come up in consecutive stages.
    std::vector<std::string> enemyNames;
};

}  // namespace pd
