#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextLabel.h"

namespace pd {

namespace {

struct PendingTint {
    const GameObject* graphicObject;
    Color tint;
    bool pressed;
};

// Buffers reused from frame to frame; the engine is single-threaded.
std::vector<const Canvas*> g_canvases;
std::vector<PendingTint> g_tints;

void FindRootCanvases(const GameObject& o) {
    if (!o.activeSelf()) return;
    if (const Canvas* c = o.GetComponent<Canvas>()) {
        if (c->enabled()) g_canvases.push_back(c);
        return;  // anything deeper belongs to this canvas
    }
    for (const auto& child : o.children()) FindRootCanvases(*child);
}

class Collector {
public:
    Collector(const Canvas& canvas, std::vector<UiTree::Element>& out) : _canvas(canvas), _out(out) {}

    void Root() {
        GameObject& o = _canvas.gameObject();
        const GameObject* parent = o.parentObject();
        const CanvasGroup::State state =
            CanvasGroup::Apply(o, parent ? CanvasGroup::EffectiveOf(*parent) : CanvasGroup::State{});
        Emit(o, o.GetComponent<RectTransform>(), _canvas.rect(), state);
        const RectTransform::Space space = _canvas.space();
        for (const auto& child : o.children()) Visit(*child, space, state);
    }

private:
    void Visit(GameObject& o, const RectTransform::Space& parentSpace, const CanvasGroup::State& parentState) {
        if (!o.activeSelf()) return;
        const CanvasGroup::State state = CanvasGroup::Apply(o, parentState);
        RectTransform* rt = o.GetComponent<RectTransform>();
        const RectTransform::Space space = rt ? rt->Resolve(parentSpace) : parentSpace;
        if (rt) Emit(o, rt, space.ScreenRect(), state);
        for (const auto& child : o.children()) Visit(*child, space, state);
    }

    void Emit(GameObject& o, RectTransform* rt, Rect rect, const CanvasGroup::State& state) {
        UiTree::Element e;
        e.object = &o;
        e.rectTransform = rt;
        e.canvas = &_canvas;
        e.rect = rect;
        e.alpha = state.alpha;
        e.interactable = state.interactable;
        e.blocksRaycasts = state.blocksRaycasts;
        bool hasGraphic = false, graphicTarget = false, control = false;
        for (const auto& c : o.components()) {
            if (const auto* img = dynamic_cast<const Image*>(c.get())) {
                hasGraphic = true;
                graphicTarget = graphicTarget || (img->enabled() && img->raycastTarget);
            } else if (const auto* label = dynamic_cast<const TextLabel*>(c.get()); label && !label->worldSpace) {
                hasGraphic = true;
                graphicTarget = graphicTarget || (label->enabled() && label->raycastTarget);
            } else if (const auto* sel = dynamic_cast<const Selectable*>(c.get()); sel && sel->enabled()) {
                control = true;
                if (const Image* g = sel->graphic())
                    g_tints.push_back({&g->gameObject(), sel->currentTint(), sel->isPressed()});
            }
        }
        e.raycastTarget = hasGraphic ? graphicTarget : control;
        _out.push_back(e);
    }

    const Canvas& _canvas;
    std::vector<UiTree::Element>& _out;
};

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void UiTree::Collect(const Scene& scene, std::vector<Element>& out) {
    out.clear();
    g_canvases.clear();
    g_tints.clear();
    for (const auto& root : scene.roots()) FindRootCanvases(*root);
    std::stable_sort(g_canvases.begin(), g_canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    for (const Canvas* canvas : g_canvases) Collector(*canvas, out).Root();

    // A control may tint an image elsewhere (targetGraphic), so tints are
    // applied once every element is known.
    for (const PendingTint& t : g_tints)
        for (Element& e : out)
            if (e.object == t.graphicObject) {
                e.tint = Multiply(e.tint, t.tint);
                e.pressed = e.pressed || t.pressed;
            }
}

}  // namespace pd
