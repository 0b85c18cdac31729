#pragma once
// Poses of scene objects from content/layout/<scene>.json, applied by the
// scene builders after they made the objects, so spawn points, stands and
// UI can be moved without recompiling:
//
//   {"objects": {
//       "Studio/DisplayStand": {"position": [0, 0, -1], "rotation": [0, 15, 0], "scale": [1, 1, 1]},
//       "UI/MainMenuWindow/StartGameButton": {"position": [0, -400], "size": [420, 140]}
//   }}
//
// Paths are object names from the root, joined by '/'. Rotation is Euler
// degrees. UI objects also take "size", "anchorMin", "anchorMax", "pivot".
// Every problem (unknown object, unknown key, wrong value) is one message
// naming the file, the path and the problem.

#include <string>

#include "engine/config/ConfigError.h"
#include "engine/scene/Scene.h"

namespace pd {

/// Applies the layout file; a missing file is no error (the code's poses
/// stand). Returns false when any problem was found.
bool ApplySceneLayout(Scene& scene, const std::string& file, ConfigErrors& errors);

/// The object at `path` ("Root/Child/Leaf"), or nullptr.
GameObject* FindByPath(Scene& scene, const std::string& path);

}  // namespace pd
