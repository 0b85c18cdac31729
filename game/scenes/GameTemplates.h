#pragma once
// The templates of the game, built in code at start and registered by
// name for the content and the scene builders to refer to: "PaintBlob",
// "PlayerCanvas", "PaintTube", "PaintingTool" and one display item per
// model id ("DisplayItem_<id>").

#include "engine/config/TemplateRegistry.h"

namespace pd {

void BuildGameTemplates(TemplateRegistry& templates);

/// The material of the paint blobs, canvases and props: white, so vertex
/// colours show through.
std::shared_ptr<class Material> PlainMaterial(const std::string& name, float smoothness = 0.3f);

}  // namespace pd
