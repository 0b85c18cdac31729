#pragma once
// The templates of the game, built in code at start and registered by
// name for the content and the scene builders to refer to: "PaintBlob",
// "PlayerCanvas", "PaintTube", "PaintingTool", one display item per model
// id ("DisplayItem_<id>", its model built when the item is first shown)
// and the contest's (ContestTemplates.h).

#include <string>

#include "engine/config/TemplateRegistry.h"
#include "engine/scene/Scene.h"

namespace pd {

void BuildGameTemplates(TemplateRegistry& templates);

/// A copy of the registered template `name` under `parent`, keeping the
/// template's local pose. In a scene being built its components join the
/// attach order at this point. The template must exist (asserted).
GameObject& InstantiateTemplate(Scene& scene, const std::string& name, GameObject& parent);

/// The material of the paint blobs, canvases and props: white, so vertex
/// colours show through.
std::shared_ptr<class Material> PlainMaterial(const std::string& name, float smoothness = 0.3f);

}  // namespace pd
