/*
 * Picks one configured set and binds its list of stages into the container. Both the description's
 * check and the binding step go through ChosenSet(), so the set that is validated is the set that
 * gets bound.
 */
#include "game/stages/StagesInstaller.h"

namespace pd {

const TypeDescription& StagesInstaller::StaticDescription() {
    static const TypeDescription d =
        TypeDescription::Of<StagesInstaller>("StagesInstaller")
            .Field("currentSetId", &StagesInstaller::currentSetId)
            .Field("stagesSets", &StagesInstaller::stagesSets,
                   {Bounds::NonEmpty<StagesSet*>(), Bounds::NoneMissing<StagesSet>()})
            .Check([](const StagesInstaller& i) -> std::optional<std::string> {
                const StagesSet* s = i.ChosenSet();
                if (s && s->stages.empty())
                    return "stagesSets: the chosen set \"" + s->setId + "\" (" + s->name() + ") holds no stage";
                return std::nullopt;
            })
            .Build();
    return d;
}

const StagesSet* StagesInstaller::ChosenSet() const {
    if (stagesSets.empty()) return nullptr;
    // Null entries are skipped and the first match wins, so a later set with the same id is never
    // chosen.
    for (const StagesSet* s : stagesSets)
        if (s && s->setId == currentSetId) return s;
    // The front entry is returned untested: it may be null, and both callers check for that.
    return stagesSets.front();
}

void StagesInstaller::InstallBindings(DiContainer& container) {
    if (const StagesSet* s = ChosenSet()) container.BindValue<std::vector<StageConfig*>>(s->stages);
}

}  // namespace pd
