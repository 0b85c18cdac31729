#include "engine/ui/UiTree.h"

// Sections:
//   Structure  what the tree holds, gathered once per structure change
//   Rebuild    the walk that gathers it
//   Evaluate   the per-call pass that reads every field and emits elements

#include <algorithm>
#include <cstdint>
#include <functional>
#include <typeinfo>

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

// ---- Structure ----------------------------------------------------------------
//
// Which objects and components make up the UI changes only with
// GameObject::structureVersion(): the root canvases and their order in the
// hierarchy, the active objects below each one, and per object its groups,
// its RectTransform and the components an element reads. Everything else
// (layout fields, poses, group values, raycast flags, canvas sort orders,
// the screen size, control state) is read again on every call, so results
// are those of walking the whole tree each time.

enum class NodeKind : uint8_t {
    Above,   // a parent of a root canvas's object: only its groups count
    Root,    // a root canvas's object: an element with the canvas rect
    Inside,  // an active object below the root: an element when it has a RectTransform
};

struct Node {
    GameObject* object = nullptr;
    RectTransform* rectTransform = nullptr;  // the first one on the object
    const Image* firstImage = nullptr;       // a control's graphic when it names none
    int parent = -1;                         // node of the parent object; -1: none
    uint32_t groupsBegin = 0, groupsEnd = 0;
    uint32_t partsBegin = 0, partsEnd = 0;
    NodeKind kind = NodeKind::Inside;
    bool element = false;
};

// A component an element reads, with its casts (a class could be more than one).
struct Part {
    const Image* image;
    const TextLabel* label;
    const Selectable* selectable;
};

struct Block {
    const Canvas* canvas;
    uint32_t nodesBegin, nodesEnd;
};

// Where an element lands: its canvas block and its place among the block's elements.
struct ElementRef {
    const GameObject* object;
    uint32_t block;
    uint32_t ordinal;
};

struct Structure {
    const Scene* scene = nullptr;
    uint64_t version = 0;
    bool valid = false;
    std::vector<Node> nodes;
    std::vector<const CanvasGroup*> groups;
    std::vector<Part> parts;
    std::vector<Block> blocks;         // root canvases in hierarchy order
    std::vector<ElementRef> byObject;  // sorted by object
};

struct PendingTint {
    const GameObject* graphicObject;
    Color tint;
    bool pressed;
};

// The kinds of UI component the walk looks for, as bits.
enum KindBits : uint8_t {
    kCanvas = 1,
    kGroup = 2,
    kRect = 4,
    kImage = 8,
    kLabel = 16,
    kSelectable = 32,
};

// What each dynamic type met so far is, so that a component costs one
// type lookup and casts only to what it is: an open-addressing table keyed
// by the address of the type's type_info (a type seen under two addresses
// gets two entries, both right), at most half full.
struct TypeKinds {
    const std::type_info* type = nullptr;
    uint8_t kinds = 0;
};

// Reused from call to call; the engine is single-threaded.
std::vector<TypeKinds> g_typeKinds;
size_t g_typeCount = 0;
Structure g_structure;
std::vector<const Canvas*> g_canvases;
std::vector<GameObject*> g_above;
std::vector<CanvasGroup::State> g_states;
std::vector<RectTransform::Space> g_spaces;
std::vector<uint32_t> g_blockOrder;
std::vector<size_t> g_blockStart;
std::vector<PendingTint> g_tints;

// ---- Rebuild ------------------------------------------------------------------

size_t SlotOf(const std::vector<TypeKinds>& table, const std::type_info* type) {
    const size_t mask = table.size() - 1;
    size_t i = (reinterpret_cast<uintptr_t>(type) >> 4) & mask;
    while (table[i].type && table[i].type != type) i = (i + 1) & mask;
    return i;
}

uint8_t KindsOf(const Component& c) {
    const std::type_info* type = &typeid(c);
    if (g_typeKinds.empty()) g_typeKinds.resize(128);
    size_t slot = SlotOf(g_typeKinds, type);
    if (g_typeKinds[slot].type) return g_typeKinds[slot].kinds;
    if (2 * (g_typeCount + 1) > g_typeKinds.size()) {
        std::vector<TypeKinds> grown(2 * g_typeKinds.size());
        for (const TypeKinds& t : g_typeKinds)
            if (t.type) grown[SlotOf(grown, t.type)] = t;
        g_typeKinds.swap(grown);
        slot = SlotOf(g_typeKinds, type);
    }
    const uint8_t kinds =
        (dynamic_cast<const Canvas*>(&c) ? kCanvas : 0) | (dynamic_cast<const CanvasGroup*>(&c) ? kGroup : 0) |
        (dynamic_cast<const RectTransform*>(&c) ? kRect : 0) | (dynamic_cast<const Image*>(&c) ? kImage : 0) |
        (dynamic_cast<const TextLabel*>(&c) ? kLabel : 0) | (dynamic_cast<const Selectable*>(&c) ? kSelectable : 0);
    g_typeKinds[slot] = {type, kinds};
    ++g_typeCount;
    return kinds;
}

// GameObject::GetComponent<Canvas>(), through the type table.
const Canvas* FirstCanvas(const GameObject& o) {
    for (const auto& c : o.components())
        if (KindsOf(*c) & kCanvas) return dynamic_cast<const Canvas*>(c.get());
    return nullptr;
}

void FindRootCanvases(const GameObject& o) {
    if (!o.activeSelf()) return;
    if (const Canvas* c = FirstCanvas(o)) {
        if (c->enabled()) g_canvases.push_back(c);
        return;  // anything deeper belongs to this canvas
    }
    for (const auto& child : o.children()) FindRootCanvases(*child);
}

int AddNode(Structure& s, GameObject& o, NodeKind kind, int parent) {
    Node n;
    n.object = &o;
    n.kind = kind;
    n.parent = parent;
    n.groupsBegin = static_cast<uint32_t>(s.groups.size());
    for (const auto& c : o.components()) {
        Component* comp = c.get();
        const uint8_t kinds = KindsOf(*comp);
        if (kinds & kGroup) s.groups.push_back(dynamic_cast<const CanvasGroup*>(comp));
        if (!n.rectTransform && (kinds & kRect)) n.rectTransform = dynamic_cast<RectTransform*>(comp);
        if (!n.firstImage && (kinds & kImage)) n.firstImage = dynamic_cast<const Image*>(comp);
    }
    n.groupsEnd = static_cast<uint32_t>(s.groups.size());
    n.element = kind == NodeKind::Root || (kind == NodeKind::Inside && n.rectTransform);
    n.partsBegin = static_cast<uint32_t>(s.parts.size());
    if (n.element) {
        for (const auto& c : o.components()) {
            const uint8_t kinds = KindsOf(*c);
            if (!(kinds & (kImage | kLabel | kSelectable))) continue;
            s.parts.push_back({kinds & kImage ? dynamic_cast<const Image*>(c.get()) : nullptr,
                               kinds & kLabel ? dynamic_cast<const TextLabel*>(c.get()) : nullptr,
                               kinds & kSelectable ? dynamic_cast<const Selectable*>(c.get()) : nullptr});
        }
    }
    n.partsEnd = static_cast<uint32_t>(s.parts.size());
    s.nodes.push_back(n);
    return static_cast<int>(s.nodes.size()) - 1;
}

void AddBranch(Structure& s, GameObject& o, int parent) {
    if (!o.activeSelf()) return;
    const int self = AddNode(s, o, NodeKind::Inside, parent);
    for (const auto& child : o.children()) AddBranch(s, *child, self);
}

void Rebuild(Structure& s, const Scene& scene) {
    s.nodes.clear();
    s.groups.clear();
    s.parts.clear();
    s.blocks.clear();
    s.byObject.clear();
    g_canvases.clear();
    for (const auto& root : scene.roots()) FindRootCanvases(*root);
    for (const Canvas* canvas : g_canvases) {
        Block block{canvas, static_cast<uint32_t>(s.nodes.size()), 0};
        GameObject& o = canvas->gameObject();
        g_above.clear();
        for (GameObject* p = o.parentObject(); p; p = p->parentObject()) g_above.push_back(p);
        int parent = -1;
        for (auto it = g_above.rbegin(); it != g_above.rend(); ++it) parent = AddNode(s, **it, NodeKind::Above, parent);
        const int root = AddNode(s, o, NodeKind::Root, parent);
        for (const auto& child : o.children()) AddBranch(s, *child, root);
        block.nodesEnd = static_cast<uint32_t>(s.nodes.size());
        uint32_t ordinal = 0;
        for (uint32_t i = block.nodesBegin; i < block.nodesEnd; ++i)
            if (s.nodes[i].element)
                s.byObject.push_back({s.nodes[i].object, static_cast<uint32_t>(s.blocks.size()), ordinal++});
        s.blocks.push_back(block);
    }
    std::sort(s.byObject.begin(), s.byObject.end(), [](const ElementRef& a, const ElementRef& b) {
        return std::less<const GameObject*>()(a.object, b.object);
    });
    s.scene = &scene;
    s.version = GameObject::structureVersion();
    s.valid = true;
}

const Structure& StructureOf(const Scene& scene) {
    Structure& s = g_structure;
    if (!s.valid || s.scene != &scene || s.version != GameObject::structureVersion()) Rebuild(s, scene);
    return s;
}

// ---- Evaluate -----------------------------------------------------------------

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

void Emit(const Structure& s, const Node& n, const Canvas& canvas, Rect rect, const CanvasGroup::State& state,
          bool tints, std::vector<UiTree::Element>& out) {
    UiTree::Element e;
    e.object = n.object;
    e.rectTransform = n.rectTransform;
    e.canvas = &canvas;
    e.rect = rect;
    e.alpha = state.alpha;
    e.interactable = state.interactable;
    e.blocksRaycasts = state.blocksRaycasts;
    bool hasGraphic = false, graphicTarget = false, control = false;
    for (uint32_t i = n.partsBegin; i < n.partsEnd; ++i) {
        const Part& p = s.parts[i];
        if (p.image) {
            hasGraphic = true;
            graphicTarget = graphicTarget || (p.image->enabled() && p.image->raycastTarget);
        } else if (p.label && !p.label->worldSpace) {
            hasGraphic = true;
            graphicTarget = graphicTarget || (p.label->enabled() && p.label->raycastTarget);
        } else if (p.selectable && p.selectable->enabled()) {
            control = true;
            if (!tints) continue;
            // Selectable::graphic(), with the own object's Image already found.
            const Image* g = p.selectable->targetGraphic ? p.selectable->targetGraphic : n.firstImage;
            if (g) g_tints.push_back({&g->gameObject(), p.selectable->currentTint(), p.selectable->isPressed()});
        }
    }
    e.raycastTarget = hasGraphic ? graphicTarget : control;
    out.push_back(e);
}

void Evaluate(const Structure& s, bool tints, std::vector<UiTree::Element>& out) {
    out.clear();
    g_tints.clear();
    g_states.resize(s.nodes.size());
    g_spaces.resize(s.nodes.size());
    // Canvases by ascending sortOrder, equal ones in hierarchy order: an
    // insertion sort, stable and without the scratch buffer std::stable_sort
    // allocates (there are a handful of canvases).
    g_blockOrder.clear();
    for (uint32_t b = 0; b < s.blocks.size(); ++b) {
        const int order = s.blocks[b].canvas->sortOrder;
        size_t at = g_blockOrder.size();
        g_blockOrder.push_back(b);
        for (; at > 0 && s.blocks[g_blockOrder[at - 1]].canvas->sortOrder > order; --at)
            g_blockOrder[at] = g_blockOrder[at - 1];
        g_blockOrder[at] = b;
    }
    g_blockStart.assign(s.blocks.size(), 0);

    for (uint32_t b : g_blockOrder) {
        const Block& block = s.blocks[b];
        const Canvas& canvas = *block.canvas;
        g_blockStart[b] = out.size();
        for (uint32_t i = block.nodesBegin; i < block.nodesEnd; ++i) {
            const Node& n = s.nodes[i];
            const std::span<const CanvasGroup* const> groups{s.groups.data() + n.groupsBegin,
                                                             n.groupsEnd - n.groupsBegin};
            const CanvasGroup::State parentState =
                n.parent >= 0 ? g_states[static_cast<size_t>(n.parent)] : CanvasGroup::State{};
            const CanvasGroup::State state = CanvasGroup::Apply(groups, parentState);
            g_states[i] = state;
            switch (n.kind) {
                case NodeKind::Above:
                    break;
                case NodeKind::Root:
                    Emit(s, n, canvas, canvas.rect(), state, tints, out);
                    g_spaces[i] = canvas.space();
                    break;
                case NodeKind::Inside: {
                    const RectTransform::Space& parentSpace = g_spaces[static_cast<size_t>(n.parent)];
                    g_spaces[i] = n.rectTransform ? n.rectTransform->Resolve(parentSpace) : parentSpace;
                    if (n.rectTransform) Emit(s, n, canvas, g_spaces[i].ScreenRect(), state, tints, out);
                    break;
                }
            }
        }
    }

    // A control may tint an image elsewhere (targetGraphic), so tints are
    // applied once every element is known.
    for (const PendingTint& t : g_tints) {
        const auto it = std::lower_bound(
            s.byObject.begin(), s.byObject.end(), t.graphicObject,
            [](const ElementRef& r, const GameObject* o) { return std::less<const GameObject*>()(r.object, o); });
        if (it == s.byObject.end() || it->object != t.graphicObject) continue;
        UiTree::Element& e = out[g_blockStart[it->block] + it->ordinal];
        e.tint = Multiply(e.tint, t.tint);
        e.pressed = e.pressed || t.pressed;
    }
}

}  // namespace

void UiTree::Collect(const Scene& scene, std::vector<Element>& out) { Evaluate(StructureOf(scene), true, out); }

void UiTree::CollectLayout(const Scene& scene, std::vector<Element>& out) { Evaluate(StructureOf(scene), false, out); }

}  // namespace pd
