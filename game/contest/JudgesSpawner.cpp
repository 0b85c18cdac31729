/*
 * Gathers the seats when attached, then waits for the judges controller's request and pairs the
 * two lists by index.
 */
#include "game/contest/JudgesSpawner.h"

#include "engine/scene/GameObject.h"
#include "game/contest/JudgeSpawnPointView.h"
#include "game/contest/JudgesControllerChannels.h"

namespace pd {

void JudgesSpawner::OnAttach() {
    // Drops seats remembered from an earlier attach before gathering.
    _spawnPoints.clear();
    gameObject().GetComponentsInChildren<JudgeSpawnPointView>(_spawnPoints);
    subscriptions().Add<&JudgesSpawner::OnJudgesSpawnRequested>(JudgesControllerChannels::SpawnJudgesRequested, this);
}

void JudgesSpawner::OnJudgesSpawnRequested(const std::vector<Template<JudgeView>>& judges) {
    // With 3 seats and 5 judges, i runs from 0 to 2; an empty request seats nobody.
    for (size_t i = 0; i < _spawnPoints.size() && i < judges.size(); ++i)
        _spawnPoints[i]->SpawnJudge(judges[i], static_cast<int>(i));
}

}  // namespace pd
