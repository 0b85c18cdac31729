/*
 * Turns a string into positioned glyph quads and a caret. LayOut decodes the text, fetches its
 * glyphs, lets Wrap split it into lines at smaller and smaller sizes until it fits, then has Emit
 * place the result. _codePoints and _glyphs run in parallel by index, and Line ranges refer to
 * both. Widths stay in base pixels until Emit, so a change of size needs no new glyphs. These
 * members are scratch space that each LayOut or MeasureWidth call overwrites.
 */
#include "packages/text/TextLayout.h"

#include <algorithm>

#include "packages/text/Utf8.h"

namespace pd::text {

namespace {
constexpr float kBase = static_cast<float>(GlyphAtlas::kBasePixels);
constexpr int kShrinkSteps = 6;  // 0.9^6 ≈ 0.53: never below about half size
}  // namespace

TextLayout::TextLayout(std::shared_ptr<FontFace> font, int atlasSize) : _atlas(std::move(font), atlasSize) {}

float TextLayout::AdvanceOf(size_t i) const {
    float a = _glyphs[i].advance;
    // Kerning belongs to a pair, so it is added to the left glyph's advance; a line break ends the
    // pair.
    if (i + 1 < _glyphs.size() && _codePoints[i + 1] != U'\n')
        a += static_cast<float>(_atlas.font().Kerning(_glyphs[i].index, _glyphs[i + 1].index)) *
             _atlas.font().ScaleFor(kBase);
    return a;
}

void TextLayout::Wrap(float maxWidth) {
    _lines.clear();
    const size_t n = _codePoints.size();
    size_t start = 0;
    // The test is <= so that empty text, and text ending in a newline, still get a last empty
    // line. _lines is therefore never empty after Wrap.
    while (start <= n) {
        size_t end = start;
        while (end < n && _codePoints[end] != U'\n') ++end;
        // One paragraph [start, end): greedy word wrap.
        size_t lineStart = start;
        float width = 0;
        size_t lastSpace = SIZE_MAX;
        float widthAtSpace = 0;
        for (size_t i = start; i < end; ++i) {
            // Recorded before the space's own advance is added, so a line broken here has no
            // trailing space in its width.
            if (_codePoints[i] == U' ') {
                lastSpace = i;
                widthAtSpace = width;
            }
            const float next = width + AdvanceOf(i);
            // A break needs a space after the line's first character; a word without one runs past
            // the limit and is left to the shrinking in LayOut. With letters 10 wide, a space of 5
            // and a limit of 30, "aa bb" reaches 35 at the first b and breaks into two lines of
            // width 20.
            if (maxWidth > 0 && next > maxWidth && lastSpace != SIZE_MAX && lastSpace > lineStart) {
                _lines.push_back({lineStart, lastSpace, widthAtSpace});
                // The space at the break belongs to neither line. What follows it, up to i, is
                // measured again as the start of the new line; it holds no further space, so
                // lastSpace is cleared.
                lineStart = lastSpace + 1;
                lastSpace = SIZE_MAX;
                width = 0;
                for (size_t k = lineStart; k <= i; ++k) width += AdvanceOf(k);
                continue;
            }
            width = next;
        }
        _lines.push_back({lineStart, end, width});
        if (end >= n) break;
        start = end + 1;
    }
}

void TextLayout::Emit(float fontSize, TextAlignment alignment, Rect box, Layout& out) {
    const FontFace& font = _atlas.font();
    const float toFont = fontSize / kBase;  // base pixels to layout units
    const float unit = font.ScaleFor(fontSize);
    const float ascent = static_cast<float>(font.ascent()) * unit;
    const float descent = static_cast<float>(font.descent()) * unit;
    const float lineAdvance = static_cast<float>(font.ascent() - font.descent() + font.lineGap()) * unit;
    const float capHeight = static_cast<float>(font.capHeight()) * unit;
    const float lines = static_cast<float>(_lines.size());

    float firstBaseline = 0;
    switch (alignment) {
        case TextAlignment::TopLeft:
        case TextAlignment::Top:
        case TextAlignment::TopRight:
            firstBaseline = box.yMax() - ascent;
            break;
        case TextAlignment::BottomLeft:
        case TextAlignment::Bottom:
        case TextAlignment::BottomRight:
            // descent is negative, so this lifts the last baseline above the box's bottom. With
            // descent -10, line advance 50, three lines and a bottom at 0, the first baseline is
            // 110 and the last 10.
            firstBaseline = box.yMin() - descent + (lines - 1) * lineAdvance;
            break;
        default: {
            const float band = (lines - 1) * lineAdvance + capHeight;
            // One line with capitals 28 high around centre 100 gets its baseline at 86, so an H
            // spans 86 to 114.
            firstBaseline = box.center().y + band * 0.5f - capHeight;
        }
    }
    out.glyphs.clear();
    out.fontSize = fontSize;
    float penX = box.xMin(), baseline = firstBaseline;
    for (size_t l = 0; l < _lines.size(); ++l) {
        const Line& line = _lines[l];
        const float width = line.width * toFont;
        switch (alignment) {
            case TextAlignment::TopLeft:
            case TextAlignment::Left:
            case TextAlignment::BottomLeft:
                penX = box.xMin();
                break;
            case TextAlignment::TopRight:
            case TextAlignment::Right:
            case TextAlignment::BottomRight:
                penX = box.xMax() - width;
                break;
            default:
                penX = box.center().x - width * 0.5f;
        }
        baseline = firstBaseline - static_cast<float>(l) * lineAdvance;
        // Invisible glyphs still move the pen, which ends the last line where the caret belongs.
        for (size_t i = line.first; i < line.last; ++i) {
            const GlyphAtlas::Glyph& g = _glyphs[i];
            if (g.visible)
                out.glyphs.push_back({Rect{penX + g.cell.x * toFont, baseline + g.cell.y * toFont,
                                           g.cell.width * toFont, g.cell.height * toFont},
                                      g.uvMin, g.uvMax});
            penX += AdvanceOf(i) * toFont;
        }
    }
    // Starts half the descent below the baseline; adding caretHeight reaches the capitals' top
    // plus 8 % of the font size.
    out.caret = {penX, baseline + descent * 0.5f};
    out.caretHeight = capHeight - descent * 0.5f + fontSize * 0.08f;
}

void TextLayout::LayOut(std::string_view text, float fontSize, TextAlignment alignment, Rect box, Layout& out) {
    // DecodeUtf8 appends, so the previous text has to go first.
    _codePoints.clear();
    DecodeUtf8(text, _codePoints);
    if (!(fontSize > 0)) fontSize = 1;  // also NaN
    // Glyph lookups may fill the atlas and start it over; then every glyph
    // of this text is fetched again so all of them are in the new atlas.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int generation = _atlas.generation();
        _glyphs.clear();
        // Glyphs are copied, since a reference from Get would not outlive a Reset. A newline gets
        // an empty glyph to keep the indices parallel to _codePoints.
        for (char32_t cp : _codePoints) _glyphs.push_back(cp == U'\n' ? GlyphAtlas::Glyph{} : _atlas.Get(cp));
        if (_atlas.generation() == generation) break;
    }
    // Wrapping and shrinking both need a box with positive width and height.
    const bool fit = box.width > 0 && box.height > 0;
    float size = fontSize;
    for (int step = 0;; ++step) {
        // The limit is converted to base pixels: width 200 at size 20 allows 400, and at size 18
        // about 444. Each smaller size is wrapped anew because more words may fit on a line.
        Wrap(fit ? box.width * kBase / size : 0);
        // The last step is accepted even if the text still overflows.
        if (!fit || step == kShrinkSteps) break;
        float widest = 0;
        for (const Line& l : _lines) widest = std::max(widest, l.width * size / kBase);
        const FontFace& font = _atlas.font();
        const float unit = font.ScaleFor(size);
        const float height = static_cast<float>(_lines.size() - 1) *
                                 static_cast<float>(font.ascent() - font.descent() + font.lineGap()) * unit +
                             static_cast<float>(font.ascent() - font.descent()) * unit;
        // Half a unit of slack keeps rounding from causing a needless shrink.
        if (widest <= box.width + 0.5f && height <= box.height + 0.5f) break;
        size *= 0.9f;
    }
    Emit(size, alignment, box, out);
}

// The empty box turns off wrapping and shrinking. A size that is zero, negative or NaN gives 0, as
// the result is scaled by the size passed in.
float TextLayout::MeasureWidth(std::string_view text, float fontSize) {
    Layout scratch;
    LayOut(text, fontSize, TextAlignment::Left, Rect{}, scratch);
    float widest = 0;
    for (const Line& l : _lines) widest = std::max(widest, l.width * fontSize / kBase);
    return widest;
}

}  // namespace pd::text
