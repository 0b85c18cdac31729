/*
 * Colours one tube and shows or hides it through the renderer found when attached; without a
 * renderer, SetTubeColor does nothing.
 */
#include "game/painting/PaintTubeView.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "game/contest/PaintColorConfig.h"

namespace pd {

void PaintTubeView::OnAttach() { _renderer = GetComponent<Renderer>(); }

void PaintTubeView::SetTubeColor(const PaintColorConfig* colorConfig) {
    if (!_renderer) return;
    // A renderer with no slot 1 skips the colouring, but the tube is still shown below.
    if (colorConfig && _renderer->materialCount() > _colorMaterialIndex) {
        // The renderer's own copies, so tubes never share a colour material.
        std::vector<std::shared_ptr<Material>> materials;
        // Copies every slot, not just the coloured one, because the whole list is handed to the
        // renderer at the end.
        for (int i = 0; i < _renderer->materialCount(); ++i)
            materials.push_back(Material::Copy(*_renderer->materials[static_cast<size_t>(i)]));
        materials[_colorMaterialIndex]->color = colorConfig->MaterialColor;
        _renderer->SetMaterials(std::move(materials));
    }
    _renderer->SetEnabled(colorConfig != nullptr);
}

}  // namespace pd
