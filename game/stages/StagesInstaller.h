#pragma once
// Chooses at scene load which list of stages the stage controller plays:
// the first set whose setId equals currentSetId (exact, case-sensitive),
// else the first set; with no sets it registers nothing.

#include <string>
#include <vector>

#include "game/stages/StagesSet.h"
#include "packages/di/DiContainer.h"

namespace pd {

class StagesInstaller : public Installer {
    PD_CONFIG_ASSET(StagesInstaller)
public:
    std::string currentSetId = "Control";  ///< id of the set to play
    std::vector<StagesSet*> stagesSets;    ///< the available sets

    /// The set the binding step registers, or nullptr when there are none.
    const StagesSet* ChosenSet() const;
    void InstallBindings(DiContainer& container) override;
};

}  // namespace pd
