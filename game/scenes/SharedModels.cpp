/*
 * Builds each model on first request, keeps it in a file-level optional and returns a copy, until
 * ClearSharedModels() empties both and the next request rebuilds.
 */
#include "game/scenes/SharedModels.h"

#include <optional>

namespace pd {

namespace {
std::optional<EaselModel> g_easel;
std::optional<VotingCardModels> g_votingCard;
}  // namespace

EaselModel SharedEaselModel() {
    if (!g_easel) g_easel = BuildEaselModel();
    return *g_easel;
}

VotingCardModels SharedVotingCardModels() {
    if (!g_votingCard) g_votingCard = BuildVotingCardModels();
    return *g_votingCard;
}

void ClearSharedModels() {
    g_easel.reset();
    g_votingCard.reset();
}

}  // namespace pd
