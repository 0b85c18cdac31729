#pragma once
// One judge's seat. Seating a judge replaces the one sitting here: the old
// judge's object is destroyed and a copy of the template is made as a child
// of the seat (keeping the template's local pose), named "Judge<index>",
// and sat down with its index.

#include "engine/config/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/contest/JudgeView.h"

namespace pd {

class JudgeSpawnPointView : public Component {
    PD_COMPONENT(JudgeSpawnPointView)
public:
    void SpawnJudge(const Template<JudgeView>& judge, int index);

    /// The judge seated here, or none.
    JudgeView* spawnedJudge() const { return _spawnedJudge.get(); }

protected:
    void OnAttach() override { _transformCached = &transform(); }

private:
    Transform* _transformCached = nullptr;
    Handle<JudgeView> _spawnedJudge;
};

}  // namespace pd
