/*
 * Turns an object name into a screen point to click, with one lookup for UI rects and one for
 * colliders in the 3D scene. Each lookup walks the active scene with a visitor that either stores
 * the point and returns true to end the walk, or returns false so the next object of that name
 * gets its turn. Install hands both functions to ClickTargets, and Uninstall takes them back.
 */
#include "engine/ui/ClickTargetResolvers.h"

#include <cstdio>

#include "engine/app/SceneManager.h"
#include "engine/app/Screen.h"
#include "engine/input/ClickTargets.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace pd {

namespace {

// Notes why `o` cannot be tapped; false, to go on with the next object.
bool Reject(std::string* whyNot, const GameObject& o, const std::string& reason) {
    // A null whyNot means the caller wants only the position, so no text is built.
    if (whyNot) {
        if (!whyNot->empty()) *whyNot += "; ";
        *whyNot += o.Path() + ": " + reason;
    }
    return false;
}

std::string Point(Vec2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.0f, %.0f)", static_cast<double>(p.x), static_cast<double>(p.y));
    return buf;
}

bool OnScreen(Vec2 p) {
    // The upper bounds are exclusive: on a screen 720 wide, x = 719.5 is on it and x = 720 is not.
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(Screen::width()) &&
           p.y < static_cast<float>(Screen::height());
}

// Visits every object of the active scene named `name`, hierarchy order,
// inactive ones included, until `visit` returns true.
template <class Visit>
bool ForEachNamed(const GameObject& o, const std::string& name, Visit& visit) {
    // The object comes before its children, and when visit turns it down its children are still
    // searched.
    if (o.name() == name && visit(o)) return true;
    for (const auto& child : o.children())
        if (ForEachNamed(*child, name, visit)) return true;
    return false;
}

template <class Visit>
void ForEachNamed(const std::string& name, Visit visit) {
    const Scene* scene = SceneManager::activeScene();
    if (!scene) return;
    for (const auto& root : scene->roots())
        if (ForEachNamed(*root, name, visit)) return;
}

const Canvas* RootCanvasOf(const GameObject& o) {
    const Canvas* found = nullptr;
    // The loop runs on to the top on purpose: each Canvas met higher up replaces the one before,
    // which leaves the root canvas.
    for (const GameObject* p = &o; p; p = p->parentObject())
        if (const Canvas* c = p->GetComponent<Canvas>()) found = c;
    return found;
}

}  // namespace

std::optional<Vec2> ClickTargetResolvers::FindUiElement(const std::string& name, std::string* whyNot) {
    std::optional<Vec2> result;
    ForEachNamed(name, [&](const GameObject& o) {
        const RectTransform* rt = o.GetComponent<RectTransform>();
        // No reason is noted here, since an object without a RectTransform is no candidate for
        // this lookup.
        if (!rt) return false;
        if (!o.activeInHierarchy()) return Reject(whyNot, o, "inactive");
        const Canvas* canvas = RootCanvasOf(o);
        if (!canvas) return Reject(whyNot, o, "not on a canvas");
        if (!canvas->enabled()) return Reject(whyNot, o, "its canvas is disabled");
        const Rect r = rt->GetWorldRect();
        if (r.empty()) return Reject(whyNot, o, "empty rect");
        if (!OnScreen(r.center())) return Reject(whyNot, o, "off screen at " + Point(r.center()));
        const CanvasGroup::State g = CanvasGroup::EffectiveOf(o);
        // Both flags are needed to let an alpha 0 element through; with either one off it is
        // rejected. Writing the test as !(alpha > 0) also rejects a NaN alpha.
        if (!(g.alpha > 0) && !(g.blocksRaycasts && g.interactable))
            return Reject(whyNot, o, "transparent (alpha 0) and taking no input");
        result = r.center();
        return true;
    });
    return result;
}

std::optional<Vec2> ClickTargetResolvers::FindWorldObject(const std::string& name, std::string* whyNot) {
    std::optional<Vec2> result;
    ForEachNamed(name, [&](const GameObject& o) {
        if (!o.GetComponentInChildren<Collider>()) return false;
        if (!o.activeInHierarchy()) return Reject(whyNot, o, "inactive");
        const Collider* collider = nullptr;
        for (const Collider* c : o.GetComponentsInChildren<Collider>(false))
            if (c->enabled()) {
                collider = c;
                break;
            }
        if (!collider) return Reject(whyNot, o, "no enabled collider");
        const Camera* camera = Camera::main();
        if (!camera) return Reject(whyNot, o, "no active camera");
        // The point aimed at is the position of the collider's object, not the middle of the
        // collider's shape. x and y are used as pixels, and z is the depth compared with the near
        // plane.
        const Vec3 s = camera->WorldToScreenPoint(collider->transform().position());
        if (!(s.z > camera->nearClipPlane)) return Reject(whyNot, o, "behind the camera");
        const Vec2 p{s.x, s.y};
        if (!OnScreen(p)) return Reject(whyNot, o, "off screen at " + Point(p));
        result = p;
        return true;
    });
    return result;
}

void ClickTargetResolvers::Install() {
    ClickTargets::SetResolver(ClickTargets::Kind::Ui, &FindUiElement);
    ClickTargets::SetResolver(ClickTargets::Kind::World, &FindWorldObject);
}

void ClickTargetResolvers::Uninstall() {
    // Cleared only if it is still this function, so a resolver that other code has set since then
    // stays in place.
    if (ClickTargets::resolver(ClickTargets::Kind::Ui) == &FindUiElement)
        ClickTargets::SetResolver(ClickTargets::Kind::Ui, nullptr);
    if (ClickTargets::resolver(ClickTargets::Kind::World) == &FindWorldObject)
        ClickTargets::SetResolver(ClickTargets::Kind::World, nullptr);
}

}  // namespace pd
