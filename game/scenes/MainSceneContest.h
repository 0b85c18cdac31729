#pragma once
// The contest's part of the scene "Main": the opponent's easel with its
// canvas spawner, the judges' table with its five seats under one
// JudgesSpawner, the three character spawn points, the objects that carry
// the opponent, reveal, judging and characters controllers, and in the UI
// the player's name row of the main menu (label, input field, button) and
// the names over the judging. Like the rest of the scene it states no pose:
// the layout file places everything (the canvas spawner excepted, which
// sits where the easel model puts its canvas).

#include "engine/scene/Scene.h"
#include "game/scenes/MainSceneObjects.h"

namespace pd {

void BuildContestWorld(Scene& scene, GameObject& studio, MainSceneObjects& o);
/// After the windows exist.
void BuildContestUi(MainSceneObjects& o);
/// Once the attach-order list added the components: the name field's text
/// label and the change-name button's field.
void WireContest(const MainSceneObjects& o);

}  // namespace pd
