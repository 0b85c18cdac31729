#pragma once
// Models that several templates and scene builders show, built once per
// boot of the game and handed out as copies: copying a mesh's arrays costs a
// small part of building it. The easel carries both players' canvases and
// stands twice in the studio; every judge holds the same voting card.

#include "game/scenes/art/JudgeModels.h"
#include "game/scenes/art/StudioModels.h"

namespace pd {

EaselModel SharedEaselModel();
VotingCardModels SharedVotingCardModels();

/// Forgets the built models (the game's boot and shutdown), so every boot
/// builds them anew.
void ClearSharedModels();

}  // namespace pd
