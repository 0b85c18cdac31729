/*
 * Turns glyphs into distance fields on demand and packs them into one texture. Get serves cached
 * glyphs and sends new ones through Rasterise, which may call Reset when no shelf has room. Reset
 * drops every cached glyph, so references from Get and copied texture coordinates are out of date
 * once generation() changes.
 */
#include "packages/text/GlyphAtlas.h"

#include <stb_truetype.h>

#include "engine/app/Log.h"

namespace pd::text {

// The texture takes the parameter because _size is declared later and is not yet set at that
// point.
GlyphAtlas::GlyphAtlas(std::shared_ptr<FontFace> font, int size)
    : _font(std::move(font)),
      _texture(std::make_shared<Texture2D>(size, size, Color32{255, 255, 255, 0})),
      _size(size) {
    _texture->SetName("GlyphAtlas");
}

void GlyphAtlas::Reset() {
    _glyphs.clear();
    _texture->Fill(Color32{255, 255, 255, 0});
    _shelfX = _shelfY = 1;
    _shelfHeight = 0;
    ++_generation;
    Log::Info("GlyphAtlas: the atlas of \"" + _font->name() + "\" was full and starts over");
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t codePoint) {
    if (auto it = _glyphs.find(codePoint); it != _glyphs.end()) return it->second;
    // Rasterise runs before the insertion: it may clear the map, and the new glyph has to survive
    // that.
    Glyph g = Rasterise(_font->GlyphIndex(codePoint));
    return _glyphs.emplace(codePoint, g).first->second;
}

GlyphAtlas::Glyph GlyphAtlas::Rasterise(int glyphIndex) {
    Glyph g;
    g.index = glyphIndex;
    const float scale = _font->ScaleFor(static_cast<float>(kBasePixels));
    g.advance = static_cast<float>(_font->Advance(glyphIndex)) * scale;
    int w = 0, h = 0, xoff = 0, yoff = 0;
    // The outline maps to 128 and each pixel of distance to 25.6, so the field falls to 0 five
    // pixels outside.
    unsigned char* sdf = stbtt_GetGlyphSDF(&_font->info(), scale, glyphIndex, kSpread, 128,
                                           128.0f / static_cast<float>(kSpread), &w, &h, &xoff, &yoff);
    if (!sdf || w <= 0 || h <= 0) {
        if (sdf) stbtt_FreeSDF(sdf, nullptr);
        return g;  // nothing to draw (a space)
    }
    // A glyph that passes this fits an empty atlas, so one Reset is enough below. One that fails
    // keeps its advance but is not drawn.
    if (w + 2 > _size || h + 2 > _size) {
        stbtt_FreeSDF(sdf, nullptr);
        return g;
    }
    // Shelf packing with a one-pixel gap, so bilinear sampling never bleeds
    // into a neighbour.
    if (_shelfX + w + 1 > _size) {
        _shelfX = 1;
        _shelfY += _shelfHeight + 1;
        _shelfHeight = 0;
    }
    if (_shelfY + h + 1 > _size) {
        Reset();  // the glyphs asked for so far are rasterised again when used
    }
    // Read after the shelf change or Reset, both of which move the position.
    const int x = _shelfX, y = _shelfY;
    _shelfX += w + 1;
    _shelfHeight = std::max(_shelfHeight, h);
    // stb's rows run top-down; the texture's run bottom-up.
    uint8_t* pixels = _texture->data();
    for (int row = 0; row < h; ++row) {
        const int ty = y + (h - 1 - row);
        for (int col = 0; col < w; ++col)
            pixels[(static_cast<size_t>(ty) * static_cast<size_t>(_size) + static_cast<size_t>(x + col)) * 4 + 3] =
                sdf[row * w + col];
    }
    stbtt_FreeSDF(sdf, nullptr);
    _texture->MarkDirty({x, y, w, h});
    g.visible = true;
    // stb measures yoff downward to the top row: yoff -30 with h 35 puts the cell's bottom at -5,
    // below the baseline.
    g.cell = {static_cast<float>(xoff), static_cast<float>(-yoff - h), static_cast<float>(w), static_cast<float>(h)};
    const float s = 1.0f / static_cast<float>(_size);
    g.uvMin = {static_cast<float>(x) * s, static_cast<float>(y) * s};
    g.uvMax = {static_cast<float>(x + w) * s, static_cast<float>(y + h) * s};
    return g;
}

}  // namespace pd::text
