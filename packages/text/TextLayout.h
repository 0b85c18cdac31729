#pragma once
// Lays out labels with one font for the renderer (the engine's TextMesher).
//
// Lines: "\n" breaks a line; with a box wider than 0, words wrap at spaces
// to fit its width. Text that still overflows the box (a long word, too
// many lines) is shrunk, in steps of 10 %, down to half its size at most.
// Line advance is the font's ascent − descent + line gap at the font size.
//
// Vertical placement follows what the eye reads as the text's extent: the
// band from the first line's cap height down to the last baseline. Top
// alignment puts the first line's ascent at the top of the box, bottom
// alignment the last line's descent at its bottom, centre alignment centres
// the band. Horizontally each line is placed by its own advance width.
//
// The caret stands after the last character on the last line.

#include <memory>
#include <vector>

#include "engine/ui/TextMesher.h"
#include "packages/text/GlyphAtlas.h"

namespace pd::text {

class TextLayout : public TextMesher {
public:
    explicit TextLayout(std::shared_ptr<FontFace> font, int atlasSize = 1024);

    void LayOut(std::string_view text, float fontSize, TextAlignment alignment, Rect box, Layout& out) override;
    const std::shared_ptr<Texture>& atlas() const override { return _atlas.texture(); }

    /// The width of `text`'s widest line at `fontSize`, without wrapping.
    float MeasureWidth(std::string_view text, float fontSize);
    GlyphAtlas& glyphs() { return _atlas; }

private:
    struct Line {
        size_t first, last;  // code points [first, last)
        float width;         // at kBasePixels
    };
    void Wrap(float maxWidthBase);
    float AdvanceOf(size_t i) const;  // pen advance after code point i, at kBasePixels, kerning included
    void Emit(float fontSize, TextAlignment alignment, Rect box, Layout& out);

    GlyphAtlas _atlas;
    std::vector<char32_t> _codePoints;
    std::vector<GlyphAtlas::Glyph> _glyphs;
    std::vector<Line> _lines;
};

}  // namespace pd::text
