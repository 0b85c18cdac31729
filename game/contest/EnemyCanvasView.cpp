/*
 * Puts the opponent's painting on the canvas when RequestTextureApply is raised. The renderer is
 * looked up once at attach; without one an error is logged and later paintings are ignored.
 */
#include "game/contest/EnemyCanvasView.h"

#include "engine/app/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "game/contest/EnemyControllerChannels.h"

namespace pd {

void EnemyCanvasView::OnAttach() {
    _renderer = GetComponent<Renderer>();
    if (!_renderer) Log::Error("EnemyCanvasView on \"" + gameObject().Path() + "\" needs a Renderer on its object");
    subscriptions().Add<&EnemyCanvasView::ApplyTexture>(EnemyControllerChannels::RequestTextureApply, this);
}

void EnemyCanvasView::ApplyTexture(const std::shared_ptr<Texture>& newTexture) {
    // EnemyController raises a null texture when the item had no painting to draw.
    if (!_renderer || !newTexture) return;
    const std::shared_ptr<Material> current = _renderer->sharedMaterial();
    // A renderer with no material yet gets a new one, so the painting can still be shown.
    std::shared_ptr<Material> copy = current ? Material::Copy(*current) : std::make_shared<Material>("EnemyCanvas");
    copy->mainTexture = newTexture;
    _renderer->SetMaterial(0, std::move(copy));
}

}  // namespace pd
