#pragma once
// The palette: one paint blob per colour of the stage's display item, at
// fixed spawn points. The blobs grow in along a curve when the stage starts.

#include <vector>

#include "engine/scene/Component.h"
#include "game/painting/PaintingConfig.h"
#include "packages/di/DiContainer.h"

namespace pd {

class DisplayItemConfig;
class PaintColorView;

class PaletteView : public Component, public Injectable {
    PD_COMPONENT(PaletteView)
public:
    /// Spawn point i receives the blob of colour i.
    std::vector<Transform*> paintSpawnPoints;

    void DeclareInjections(Injector& injector) override { injector.Field("_config", _config); }
    void RemapReferences(const CloneMap& map) override;

    void OnItemSpawnRequested(DisplayItemConfig* itemConfig);
    void OnStageStarted(int stageId);
    void ClearPreviousColors();

    const std::vector<PaintColorView*>& spawnedPaints() const { return _spawnedPaints; }
    float paintsAppearTimer() const { return _paintsAppearTimer; }

protected:
    void OnAttach() override;
    void OnTick() override { HandlePaintsAppear(); }

private:
    void HandlePaintsAppear();

    PaintingConfig* _config = nullptr;
    std::vector<PaintColorView*> _spawnedPaints;
    float _paintsAppearTimer = 0;
    /// Set at the first stage start and never cleared: later stages' blobs
    /// show the curve at the running time until their own start resets it.
    bool _paintsShouldAppear = false;
};

}  // namespace pd
