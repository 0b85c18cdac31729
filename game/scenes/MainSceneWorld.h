#pragma once
// The 3D world of the scene "Main": camera, light, the studio (floor, wall,
// plinth and stand, curtain, easel, palette, paint tubes), the painting rig
// in front of the canvas, and the objects that carry the controllers.
//
// BuildMainWorld makes the objects and their art (meshes, the tubes from
// their template); it states no pose: every position, rotation and scale
// comes from the layout file, and an object the file leaves out keeps the
// identity pose. The one exception is derived from the art itself: the
// canvas goes where the easel model puts it. WireMainWorld sets up the
// world's components once the attach-order list has added them.

#include "engine/scene/Scene.h"
#include "game/scenes/MainSceneObjects.h"

namespace pd {

class PaintingConfig;

/// Paint blobs and tubes the studio has room for: the most colours an item may have.
inline constexpr int kPaintSpots = 5;

void BuildMainWorld(Scene& scene, MainSceneObjects& o);

/// The camera rig's nodes, the music's loop, light, animator controllers, the palette's spawn points, the paint
/// decal's radius and hardness from `painting`, and the tool's ray and decal.
void WireMainWorld(const MainSceneObjects& o, const PaintingConfig& painting);

}  // namespace pd
