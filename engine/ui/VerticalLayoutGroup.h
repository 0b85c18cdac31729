#pragma once
// Stacks the children of its object one below the other, from the top, at
// every tick: each active child with a RectTransform is stretched across the
// width, keeps its own height (sizeDelta.y) and sits `spacing` below the one
// before it, in child order. The object's own height then fits its rows, so
// a ScrollRect knows how far the list reaches.

#include "engine/scene/Component.h"

namespace pd {

class VerticalLayoutGroup : public Component {
    PD_COMPONENT(VerticalLayoutGroup)
public:
    /// Canvas units between two rows. Default 0.
    float spacing = 0;
    /// Canvas units above the first row and below the last. Default 0.
    float padding = 0;

    /// Places the rows now (also done every tick).
    void Arrange();

protected:
    void OnStart() override { Arrange(); }
    void OnTick() override { Arrange(); }
};

}  // namespace pd
