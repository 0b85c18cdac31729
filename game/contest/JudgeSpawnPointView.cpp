/*
 * Empties the seat first and then fills it from the given template, so an empty template leaves
 * the seat vacant.
 */
#include "game/contest/JudgeSpawnPointView.h"

#include <string>

#include "engine/scene/Scene.h"

namespace pd {

void JudgeSpawnPointView::SpawnJudge(const Template<JudgeView>& judge, int index) {
    if (JudgeView* old = _spawnedJudge.get()) Destroy(&old->gameObject());
    _spawnedJudge = nullptr;
    if (!judge) return;
    GameObject& copy = gameObject().scene()->Instantiate(*judge.object, _transformCached);
    copy.SetName("Judge" + std::to_string(index));
    auto* view = copy.GetComponent<JudgeView>();
    _spawnedJudge.Reset(view);
    // This index is what the judge later compares with the index of each vote.
    if (view) view->SetJudgeIndex(index);
}

}  // namespace pd
