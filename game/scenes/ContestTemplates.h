#pragma once
// The contest's templates, built in code at start and registered by name:
// "EnemyCanvas" (the opponent's canvas), "PlayerCharacter" and
// "EnemyCharacter" (the contestants), and one judge per style,
// "Judge<Name>" ("JudgeAda", "JudgeBruno", …), each with its animator and
// its voting card.

#include "engine/config/TemplateRegistry.h"

namespace pd {

void BuildContestTemplates(TemplateRegistry& templates);

}  // namespace pd
