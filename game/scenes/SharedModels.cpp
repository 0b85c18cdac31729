#include "game/scenes/SharedModels.h"

namespace pd {

EaselModel SharedEaselModel() {
    static const EaselModel model = BuildEaselModel();
    return model;
}

VotingCardModels SharedVotingCardModels() {
    static const VotingCardModels models = BuildVotingCardModels();
    return models;
}

}  // namespace pd
