#pragma once
// The row of paint tubes: each new item recolours them (surplus tubes are
// hidden) and restarts their animator; a stage start squeezes them.

#include <vector>

#include "engine/scene/Component.h"

namespace pd {

class Animator;
class DisplayItemConfig;
class PaintTubeView;

class PaintTubesController : public Component {
    PD_COMPONENT(PaintTubesController)
public:
    void ObjectSpawnRequested(DisplayItemConfig* itemConfig);
    void OnStageStarted(int stageId);

    const std::vector<PaintTubeView*>& paintTubes() const { return _paintTubes; }

protected:
    /// Caches the animator and the tube views on active objects at or below
    /// this one, in hierarchy order.
    void OnAttach() override;

private:
    std::vector<PaintTubeView*> _paintTubes;
    Animator* _animatorCached = nullptr;
};

}  // namespace pd
