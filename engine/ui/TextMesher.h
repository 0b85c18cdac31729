#pragma once
// What the renderer needs from a text engine: glyph quads for a label and
// the atlas they sample. The engine draws text but does not lay it out: the
// text package (packages/text, TextLayout) implements this interface, and
// the app hands it to the renderer (GlRenderer::SetTextMesher), so the
// engine never depends on the package.
//
// Coordinates: a layout is in the units of the box it was asked for, x to
// the right and y up (screen pixels for UI labels, the label's local units
// for world-space labels).

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Texture.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextLabel.h"

namespace pd {

class TextMesher {
public:
    struct Glyph {
        Rect quad;          ///< where the glyph's cell goes
        Vec2 uvMin, uvMax;  ///< its cell in the atlas (bottom-left, top-right)
    };
    struct Layout {
        std::vector<Glyph> glyphs;
        /// Foot of the caret after the last character, and its height.
        Vec2 caret{};
        float caretHeight = 0;
        /// The line height used: `fontSize`, or less when the text was
        /// shrunk to fit its box.
        float fontSize = 0;
    };

    virtual ~TextMesher() = default;

    /// Lays out UTF-8 `text` ("\n" breaks lines) with line height `fontSize`
    /// in `box`, aligned by `alignment`. A box with a width above 0 wraps
    /// lines at word boundaries to fit it, and text that still overflows the
    /// box is shrunk to fit. A box of size 0 is a point to align around.
    /// Replaces `out`'s contents (reusing its capacity).
    virtual void LayOut(std::string_view text, float fontSize, TextAlignment alignment, Rect box, Layout& out) = 0;

    /// The glyph atlas: white RGB, alpha a signed distance field with the
    /// outline at 0.5. Glyphs are added as text needs them (the texture's
    /// dirty rectangle shows where), so fetch it after laying out.
    virtual const std::shared_ptr<Texture>& atlas() const = 0;
};

}  // namespace pd
