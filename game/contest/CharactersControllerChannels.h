#pragma once
// The channels of CharactersController.

#include <string>

#include "engine/config/Template.h"
#include "engine/core/Channel.h"

namespace pd {

class CharacterView;

struct CharactersControllerChannels {
    /// The player's character for the spawned stage.
    static inline Channel<Template<CharacterView>> RequestPlayerCharacterSpawn{
        "CharactersController.RequestPlayerCharacterSpawn"};
    /// The opponent's character, after the player's.
    static inline Channel<Template<CharacterView>> RequestEnemyCharacterSpawn{
        "CharactersController.RequestEnemyCharacterSpawn"};
    /// The winner's character, when the stage finishes.
    static inline Channel<Template<CharacterView>> RequestSpawnWinningCharacter{
        "CharactersController.RequestSpawnWinningCharacter"};
    /// The player's name, on every spawn and name change.
    static inline Channel<std::string> PlayerNameChanged{"CharactersController.PlayerNameChanged"};
};

}  // namespace pd
