#include "game/scenes/GameBoot.h"

namespace pd {

int BootGame(const GameOptions&) { return 0; }

void ShutdownGame() {}

}  // namespace pd
