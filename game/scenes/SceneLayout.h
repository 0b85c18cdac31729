#pragma once
// Poses of scene objects from content/layout/<scene>.json, applied by the
// scene builders after they made the objects. The file is the one source
// of the scene's poses (the builders state none), so spawn points, stands
// and UI move without recompiling:
//
//   {"objects": {
//       "Studio/DisplayStand": {"position": [0, 0, -1], "rotation": [0, 15, 0], "scale": [1, 1, 1]},
//       "UI/MainMenuWindow/StartGameButton": {"anchor": [0.5, 0], "position": [0, 260], "size": [420, 150]}
//   }}
//
// Paths are object names from the root, joined by '/'. Rotation is Euler
// degrees. UI objects also take "size", "anchor" (both anchors at one
// point), "anchorMin", "anchorMax" and "pivot"; their "position" is the
// anchored position. Objects with a text label also take "fontSize" (its
// line height in canvas units). A key left out keeps the object's value; an object
// left out keeps its pose. Every problem (missing file, unknown object,
// unknown key, wrong value) is one message naming the file, the path and
// the problem.

#include <string>

#include "engine/config/ConfigError.h"
#include "engine/scene/Scene.h"

namespace pd {

/// Applies the layout file. Returns false when any problem was found.
bool ApplySceneLayout(Scene& scene, const std::string& file, ConfigErrors& errors);

/// The object at `path` ("Root/Child/Leaf"), or nullptr.
GameObject* FindByPath(Scene& scene, const std::string& path);

}  // namespace pd
