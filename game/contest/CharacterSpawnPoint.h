#pragma once
// What the player's and the opponent's character spawn points share (they
// differ only in the channel they answer). On its spawn request a point
// replaces its character with a fresh copy of the template (a child of the
// point, the template's local pose) standing still; when the stage starts
// the character steps back, each tick blending its local position towards
// (0, 0, −1.5) by the frame's delta time (1.5 units along the point's
// backward axis, slowing as it nears it; rotation and scale untouched); when
// the reveal starts the character leaves (its object is destroyed).

#include "engine/config/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace pd {

class CharacterView;

class CharacterSpawnPoint : public Component {
public:
    void OnStageStarted(int stageId);
    void OnRevealingStarted();

    /// The character standing here, or none.
    Transform* spawnedCharacter() const { return _spawnedCharacter.get(); }
    bool shouldMoveBack() const { return _shouldMoveBack; }

    static constexpr Vec3 kMoveBackTarget{0, 0, -1.5f};

protected:
    CharacterSpawnPoint() = default;
    CharacterSpawnPoint(const CharacterSpawnPoint& o) : Component(o) {}

    /// Caches the transform and listens to the stage start and the reveal;
    /// derived points call it, then listen to their own spawn request.
    void OnAttach() override;
    void OnTick() override;
    void Spawn(const Template<CharacterView>& character);

private:
    Transform* _transformCached = nullptr;
    Handle<Transform> _spawnedCharacter;
    bool _shouldMoveBack = false;
};

}  // namespace pd
