#pragma once
// The contest's templates, registered by name at start: "EnemyCanvas" (the
// opponent's canvas), "PlayerCharacter" and "EnemyCharacter" (the
// contestants), and one judge per style, "Judge<Name>" ("JudgeAda",
// "JudgeBruno", …), each with its animator and its voting card. The
// contestants' and judges' rigs and meshes are built when the template is
// first copied (GameObject::DeferBuilding).

#include "engine/config/TemplateRegistry.h"

namespace pd {

void BuildContestTemplates(TemplateRegistry& templates);

}  // namespace pd
