/*
 * Works out a control's state on demand from its own fields, its object and its canvas groups, so
 * changes to these show at the next query.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace pd {

Selectable::Selectable(const Selectable& o)
    : Component(o),
      interactable(o.interactable),
      targetGraphic(o.targetGraphic),
      normalColor(o.normalColor),
      pressedColor(o.pressedColor),
      disabledColor(o.disabledColor) {}

bool Selectable::IsInteractable() const {
    return interactable && enabled() && gameObject().activeInHierarchy() &&
           CanvasGroup::EffectiveOf(gameObject()).interactable;
}

Color Selectable::currentTint() const {
    // Tested before _pressed, so a control made non-interactable in mid-press shows disabledColor
    // while still held.
    if (!IsInteractable()) return disabledColor;
    return _pressed ? pressedColor : normalColor;
}

Image* Selectable::graphic() const { return targetGraphic ? targetGraphic : GetComponent<Image>(); }

void Selectable::RemapReferences(const CloneMap& map) { map.Remap(targetGraphic); }

}  // namespace pd
