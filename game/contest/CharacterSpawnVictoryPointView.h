#pragma once
// Where the winner is shown when the stage ends: a fresh copy of the
// winner's template (a child of the point, the template's local pose) whose
// first animator, on it or below, gets the trigger "HoldPicture". It holds
// one winner at most, and the next stage spawn removes it.

#include "engine/config/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace pd {

class CharacterView;
class StageConfig;

class CharacterSpawnVictoryPointView : public Component {
    PD_COMPONENT(CharacterSpawnVictoryPointView)
public:
    void OnWinningCharacterSpawnRequested(const Template<CharacterView>& character);
    /// Runs when a stage is spawned (not when it starts): the winner goes.
    void OnStageStarted(int stageId, StageConfig* config);

    Transform* spawnedCharacter() const { return _spawnedCharacter.get(); }

protected:
    void OnAttach() override;

private:
    void RemoveWinner();

    Transform* _transformCached = nullptr;
    Handle<Transform> _spawnedCharacter;
};

}  // namespace pd
