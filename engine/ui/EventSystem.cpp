/*
 * Turns the primary pointer's down, held and up states into taps on controls and clicks on 3D
 * objects. OnPress records the target in the handles and _pressOnUi, OnHeld updates the pressed
 * look, and OnRelease tests the point again and fires only if it reaches the same target. Every UI
 * hit test collects the layout anew into a shared buffer, so it follows the scene as it is at that
 * call.
 */
#include "engine/ui/EventSystem.h"

#include <vector>

#include "engine/app/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/PointerClickHandler.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClickTargetResolvers.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTree.h"

namespace pd {

namespace {
// Reused from call to call; the engine is single-threaded.
std::vector<UiTree::Element> g_elements;
std::vector<IPointerClickHandler*> g_handlers;

bool HasClickHandler(const GameObject& o) {
    for (const auto& c : o.components())
        if (c->enabled() && dynamic_cast<IPointerClickHandler*>(c.get())) return true;
    return false;
}

Selectable* NearestControl(GameObject& from, const GameObject& canvasObject) {
    for (GameObject* o = &from; o; o = o->parentObject()) {
        // A disabled control is passed over and the search goes on upwards, but an enabled one
        // ends it even if it is not interactable.
        for (const auto& c : o->components())
            if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->enabled()) return s;
        // Tested after the components, so a control on the canvas object itself still counts.
        if (o == &canvasObject) break;
    }
    return nullptr;
}
}  // namespace

EventSystem::EventSystem() {
    // Instances are counted so that the resolvers stay installed until the last one is destroyed.
    if (_instances++ == 0) ClickTargetResolvers::Install();
}

EventSystem::~EventSystem() {
    ClearPress();
    if (--_instances == 0) ClickTargetResolvers::Uninstall();
}

EventSystem::UiHit EventSystem::RaycastUi(const Scene& scene, Vec2 point) {
    UiTree::CollectLayout(scene, g_elements);
    // Elements drawn later lie on top, so the list is read from its end.
    for (auto it = g_elements.rbegin(); it != g_elements.rend(); ++it) {
        const UiTree::Element& e = *it;
        if (!e.raycastTarget || !e.blocksRaycasts || !e.rect.Contains(point)) continue;
        UiHit hit;
        hit.object = e.object;
        Selectable* control = NearestControl(*e.object, e.canvas->gameObject());
        // The hit keeps its object even without a usable control; that is how a press gets
        // swallowed instead of reaching what lies beneath.
        if (control && e.interactable && control->IsInteractable()) hit.control = control;
        return hit;
    }
    return {};
}

GameObject* EventSystem::RaycastWorld(Vec2 point) {
    const Camera* camera = Camera::main();
    if (!camera) return nullptr;
    RaycastHit hit;
    // Only the nearest collider counts: if nothing from it upwards has a handler, colliders behind
    // it are not tried.
    if (!Physics::Raycast(camera->ScreenPointToRay(point), camera->farClipPlane, hit) || !hit.collider) return nullptr;
    for (GameObject* o = &hit.collider->gameObject(); o; o = o->parentObject())
        if (HasClickHandler(*o)) return o;
    return nullptr;
}

bool EventSystem::IsPointerOverBlockingUI() {
    const Scene* scene = SceneManager::activeScene();
    return scene && RaycastUi(*scene, Input::mousePosition()).object != nullptr;
}

void EventSystem::PreTick(Scene& scene) {
    // Press must come before release, because both can be reported in one frame and OnRelease
    // needs the target that OnPress stored.
    if (Input::GetMouseButtonDown()) OnPress(scene, Input::pressPosition());
    if (Input::GetMouseButton()) OnHeld(scene, Input::mousePosition());
    if (Input::GetMouseButtonUp()) OnRelease(scene, Input::mousePosition());
}

void EventSystem::ClearPress() {
    if (Selectable* s = _pressedControl.get()) s->_pressed = false;
    _pressedControl = nullptr;
    _pressedObject = nullptr;
    _pressOnUi = false;
}

void EventSystem::OnPress(Scene& scene, Vec2 point) {
    ClearPress();
    const UiHit hit = RaycastUi(scene, point);
    // hit.control is null for a press on plain UI, on a 3D object or on nothing, so those blur the
    // field too.
    if (InputField* focused = InputField::focusedField(); focused && focused != hit.control) focused->Blur();
    if (hit.object) {
        _pressOnUi = true;
        if (hit.control) {
            _pressedControl = hit.control;
            hit.control->_pressed = true;
        }
        return;
    }
    _pressedObject = RaycastWorld(point);
}

void EventSystem::OnHeld(Scene& scene, Vec2 point) {
    Selectable* pressed = _pressedControl.get();
    if (!pressed) return;
    // The control stays captured while the pointer is away, so sliding back onto it shows it
    // pressed again.
    pressed->_pressed = RaycastUi(scene, point).control == pressed;
}

void EventSystem::OnRelease(Scene& scene, Vec2 point) {
    // Read before ClearPress, which resets all three; clearing first means the handlers below run
    // with no press pending.
    Selectable* pressed = _pressedControl.get();
    GameObject* pressedObject = _pressedObject.get();
    const bool onUi = _pressOnUi;
    ClearPress();

    if (onUi) {
        if (pressed && RaycastUi(scene, point).control == pressed) pressed->OnTapped();
        return;
    }
    // UI under the release cancels the 3D click, even if that UI has no control.
    if (!pressedObject || RaycastUi(scene, point).object) return;
    if (RaycastWorld(point) != pressedObject) return;

    // Gather first: a handler may add or remove components of the object.
    g_handlers.clear();
    for (const auto& c : pressedObject->components())
        if (c->enabled())
            if (auto* h = dynamic_cast<IPointerClickHandler*>(c.get())) g_handlers.push_back(h);
    for (IPointerClickHandler* h : g_handlers) h->OnPointerClick();
}

}  // namespace pd
