#pragma once
// Seats the panel: judge i on seat i, for every i below both the number of
// seats and the number of judges. The seats are the JudgeSpawnPointViews on
// this object and all its descendants, gathered when attached in hierarchy
// order (depth first, a parent before its children). Seats beyond the
// panel are not touched; judges beyond the seats are not seated.

#include <vector>

#include "engine/config/Template.h"
#include "engine/scene/Component.h"

namespace pd {

class JudgeSpawnPointView;
class JudgeView;

class JudgesSpawner : public Component {
    PD_COMPONENT(JudgesSpawner)
public:
    void OnJudgesSpawnRequested(const std::vector<Template<JudgeView>>& judges);

    const std::vector<JudgeSpawnPointView*>& spawnPoints() const { return _spawnPoints; }

protected:
    void OnAttach() override;

private:
    std::vector<JudgeSpawnPointView*> _spawnPoints;
};

}  // namespace pd
