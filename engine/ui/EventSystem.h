#pragma once
// Pointer dispatch to the UI and to 3D objects, once per frame before the
// components' ticks. The app owns one and adds it to the engine:
//
//   EventSystem eventSystem;          // before the Engine, so it outlives it
//   Engine engine;
//   engine.AddSystem(&eventSystem);
//
// Each frame (PreTick), for the primary pointer:
// - Press (went down): the UI is hit-tested front to back (UiTree order).
//   The first raycast target under the pointer whose effective group blocks
//   input is the hit; groups with blocksRaycasts false, inactive objects and
//   disabled components are passed over. The hit blocks everything beneath.
//   The press goes to the nearest enabled control (Selectable) on the hit
//   object or its parents if that control is interactable and the hit lies
//   in interactable groups; otherwise the press is swallowed. Without a UI
//   hit, a ray through Camera::main() picks the nearest collider, and the
//   press goes to the nearest object from the collider's up through its
//   parents that has an enabled IPointerClickHandler.
//   Any press also blurs a focused InputField other than the pressed control.
// - Held: the pressed control reads as pressed while the pointer is over it.
// - Release (went up): a UI press becomes a tap (Selectable::OnTapped, e.g.
//   Button::onClick) when the release hits the same control and it is still
//   interactable. A 3D press becomes OnPointerClick() on every enabled
//   handler of its object, in component order, when the release is not on
//   blocking UI and its ray reaches the same object. A release anywhere else
//   is no click. A press and release within one frame count as a tap.
//
// While it exists the event system also installs the UI and 3D lookups of
// ClickTargets (engine/input), used by the script command `click NAME`.

#include "engine/app/Engine.h"
#include "engine/math/Vector.h"
#include "engine/scene/Handle.h"
#include "engine/ui/UiFwd.h"

namespace pd {

class EventSystem : public FrameSystem {
public:
    EventSystem();
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    void PreTick(Scene& scene) override;

    /// The pointer's current position is over UI that blocks input, in the
    /// active scene (computed at the call, so it sees windows opened during
    /// this frame). False without an active scene.
    static bool IsPointerOverBlockingUI();

    struct UiHit {
        /// The top-most blocking raycast target at the point; nullptr: none.
        GameObject* object = nullptr;
        /// The control that would take a press there; nullptr when there is
        /// none or it cannot take presses now.
        Selectable* control = nullptr;
    };
    /// Hit-tests the UI of `scene` at `point` (screen pixels).
    static UiHit RaycastUi(const Scene& scene, Vec2 point);
    /// The object a press at `point` would reach in 3D (see above), or
    /// nullptr: no camera, no collider hit, or no handler on the way up.
    static GameObject* RaycastWorld(Vec2 point);

private:
    void OnPress(Scene& scene, Vec2 point);
    void OnHeld(Scene& scene, Vec2 point);
    void OnRelease(Scene& scene, Vec2 point);
    void ClearPress();

    bool _pressOnUi = false;
    Handle<Selectable> _pressedControl;
    Handle<GameObject> _pressedObject;

    static inline int _instances = 0;
};

}  // namespace pd
