#pragma once
// A live scene with an event system, a canvas on a 720 × 1280 screen
// (scale 1, so canvas units are pixels) and helpers to lay out elements.

#include <string>
#include <vector>

#include "engine/input/PointerClickHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/SceneFixture.h"

namespace pd::testing {

/// Counts the clicks of a button.
struct ClickCounter {
    int clicks = 0;
    void OnClicked() { ++clicks; }
};

/// A 3D click receiver.
class ClickProbe : public Component, public IPointerClickHandler {
    PD_COMPONENT(ClickProbe)
public:
    int clicks = 0;
    void OnPointerClick() override { ++clicks; }
};

class UiFixture : public SceneFixture {
public:
    UiFixture() { engine().AddSystem(&events); }
    ~UiFixture() { engine().RemoveSystem(&events); }

    GameObject& AddCanvas(const std::string& name = "Canvas", int sortOrder = 0) {
        GameObject& o = scene().CreateObject(name);
        o.AddComponent<Canvas>().sortOrder = sortOrder;
        return o;
    }

    /// A child with a RectTransform pinned at the parent's centre, offset by
    /// `pos`, of `size` canvas units.
    static GameObject& AddElement(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size) {
        GameObject& o = parent.CreateChild(name);
        auto& rt = o.AddComponent<RectTransform>();
        rt.sizeDelta = size;
        rt.SetAnchoredPosition(pos);
        return o;
    }
    static GameObject& AddImage(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size) {
        GameObject& o = AddElement(parent, name, pos, size);
        o.AddComponent<Image>();
        return o;
    }
    /// A full-screen panel with a UI group.
    static CanvasGroup& AddWindow(GameObject& parent, const std::string& name) {
        GameObject& o = parent.CreateChild(name);
        auto& rt = o.AddComponent<RectTransform>();
        rt.SetAnchors({0, 0}, {1, 1});
        rt.sizeDelta = {0, 0};
        return o.AddComponent<CanvasGroup>();
    }
    /// An image button whose clicks `counter` counts.
    static Button& AddButton(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, ClickCounter& counter) {
        GameObject& o = AddImage(parent, name, pos, size);
        auto& b = o.AddComponent<Button>();
        b.onClick.Subscribe<&ClickCounter::OnClicked>(&counter);
        return b;
    }

    static constexpr Vec2 kCentre{360, 640};

    EventSystem events;
};

}  // namespace pd::testing
