#pragma once
// The UI part of a GlRenderer frame (see GlRenderer.h, step 2).
//
// Look: an Image with rounded corners casts a soft shadow below it; a
// pressed control and everything inside it shrink a little about its centre
// and its shadow tightens, so the button reads as pushed in. Light label
// text gets a faint dark shadow, dark text a faint light halo, so both stay
// legible over the scene. The
// focused input field's label shows a blinking caret after its text.

#include <vector>

#include "engine/gl/GlFrame.h"
#include "engine/ui/TextMesher.h"
#include "engine/ui/UiTree.h"

namespace pd {

class Scene;

class GlUiPass {
public:
    /// Draws the UI of `scene` over the bound framebuffer.
    void Draw(const Scene& scene, GlFrame& frame);

private:
    struct Press {
        const GameObject* object;
        Vec2 centre;
    };
    void AddImage(GlFrame& frame, const UiTree::Element& e, const Press* press);
    void AddLabel(GlFrame& frame, const UiTree::Element& e, const Press* press);
    const Press* PressOf(const GameObject& object) const;

    std::vector<UiTree::Element> _elements;
    std::vector<Press> _presses;
    TextMesher::Layout _layout;
};

}  // namespace pd
