#pragma once
// Glyphs of one font as signed distance fields in one RGBA texture (white
// RGB, the field in alpha, 0.5 on the outline), rendered once at
// kBasePixels and scaled to any size by the renderer's text shader.
//
// Glyphs are rasterised the first time they are asked for and packed in
// shelves; each addition marks its cell dirty on the texture, so only new
// glyphs are uploaded. When the texture is full it is cleared and packing
// starts over (generation() counts this; a layout made before then must be
// made again).

#include <memory>
#include <unordered_map>

#include "engine/math/Vector.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Rect.h"
#include "packages/text/FontFace.h"

namespace pd::text {

class GlyphAtlas {
public:
    /// Line height (ascent − descent) at which glyphs are rasterised, pixels.
    static constexpr int kBasePixels = 40;
    /// Reach of the distance field beyond the outline, pixels at kBasePixels.
    static constexpr int kSpread = 5;

    struct Glyph {
        int index = 0;         ///< glyph index in the font
        float advance = 0;     ///< pen advance, pixels at kBasePixels
        bool visible = false;  ///< has a cell (a space has none)
        /// The cell relative to the pen on the baseline (x right, y up),
        /// pixels at kBasePixels.
        Rect cell;
        Vec2 uvMin, uvMax;
    };

    /// `size`: width and height of the texture in pixels.
    explicit GlyphAtlas(std::shared_ptr<FontFace> font, int size = 1024);

    /// The glyph of a code point, rasterised on first use. Code points the
    /// font lacks get its "missing" glyph.
    const Glyph& Get(char32_t codePoint);
    const FontFace& font() const { return *_font; }
    const std::shared_ptr<Texture>& texture() const { return _texture; }
    int generation() const { return _generation; }

private:
    Glyph Rasterise(int glyphIndex);
    void Reset();

    std::shared_ptr<FontFace> _font;
    std::shared_ptr<Texture> _texture;
    std::unordered_map<char32_t, Glyph> _glyphs;
    int _size;
    int _shelfX = 1, _shelfY = 1, _shelfHeight = 0;
    int _generation = 0;
};

}  // namespace pd::text
