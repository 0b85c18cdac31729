/*
 * Describes the camera framings for validation and looks them up by state id. Validation reports
 * repeated ids, while the lookup copes with them by itself, because a list made in code may not
 * have been validated. Both skip null entries.
 */
#include "game/camera/CameraConfig.h"

#include <string>
#include <vector>

#include "engine/app/Log.h"
#include "engine/config/TypeDescription.h"

namespace pd {

namespace {

/// One problem per framing whose state id an earlier entry already uses.
std::vector<std::string> DuplicateStateIds(const CameraConfig& c) {
    std::vector<std::string> problems;
    // Compares each entry with the earlier ones only, so the first holder of an id is not
    // reported.
    for (size_t i = 0; i < c.cameraStates.size(); ++i)
        for (size_t j = 0; j < i; ++j) {
            const CameraStateConfig* a = c.cameraStates[j];
            const CameraStateConfig* b = c.cameraStates[i];
            if (!a || !b || a->stateId != b->stateId) continue;
            problems.push_back("cameraStates[" + std::to_string(i) + "]: state id \"" + b->stateId + "\" of \"" +
                               b->name() + "\" is already used by cameraStates[" + std::to_string(j) + "] (\"" +
                               a->name() + "\"); each framing needs an id of its own");
            // One report per entry is enough: ids A, A, A give two problems, for entries 1 and 2,
            // both naming entry 0.
            break;
        }
    return problems;
}

}  // namespace

const TypeDescription& CameraConfig::StaticDescription() {
    static const TypeDescription d =
        TypeDescription::Of<CameraConfig>("CameraConfig")
            .Field("cameraStates", &CameraConfig::cameraStates, {Bounds::NoneMissing<CameraStateConfig>()})
            .Field("narrowestAspect", &CameraConfig::narrowestAspect, {Bounds::NonNegative()})
            .CheckEach(DuplicateStateIds)
            .Build();
    return d;
}

void CameraConfig::BuildDictionary() {
    // Set apart from the map's content, so that a list without framings is not walked again on
    // each lookup.
    _dictionaryBuilt = true;
    for (CameraStateConfig* state : cameraStates) {
        if (!state) continue;
        // emplace leaves an existing key alone, which is what keeps the first framing.
        if (!_statesDictionary.emplace(state->stateId, state).second)
            Log::Error("[CAMERA] Camera state id \"" + state->stateId + "\" of \"" + state->name() +
                       "\" is used twice; the first framing with it is kept");
    }
}

CameraStateConfig* CameraConfig::GetCameraForState(const std::string& stateId) {
    if (!_dictionaryBuilt) BuildDictionary();
    if (auto it = _statesDictionary.find(stateId); it != _statesDictionary.end()) return it->second;
    Log::Error("[CAMERA] Missing camera state of id: " + stateId +
               ". Please add a config file of that state before trying to use it.");
    return nullptr;
}

}  // namespace pd
