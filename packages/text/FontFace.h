#pragma once
// One TrueType font, loaded from a file and read through stb_truetype.
//
// Metrics are in font units; multiply by ScaleFor(lineHeight) for pixels.
// The font file is trusted input (it comes from a system font package), but
// a file that is missing, empty or not a font is refused with a message.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct stbtt_fontinfo;

namespace pd::text {

class FontFace {
public:
    /// Loads `path`; nullptr with `*error` = "<path>: <problem>" on failure.
    static std::shared_ptr<FontFace> Load(const std::string& path, std::string* error);
    /// The same from font file bytes; `name` names the font in messages.
    static std::shared_ptr<FontFace> FromBytes(std::vector<uint8_t> bytes, const std::string& name, std::string* error);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& name() const { return _name; }
    const stbtt_fontinfo& info() const { return *_info; }

    /// The glyph for a code point; 0 (the font's "missing" glyph) when the
    /// font has none.
    int GlyphIndex(char32_t codePoint) const;
    bool HasGlyph(char32_t codePoint) const { return GlyphIndex(codePoint) != 0; }

    /// Font units to pixels for a line height (ascent − descent) of `pixels`.
    float ScaleFor(float pixels) const;
    int ascent() const { return _ascent; }
    int descent() const { return _descent; }  ///< negative: below the baseline
    int lineGap() const { return _lineGap; }
    /// Height of the capitals ("H"), for centring text by what the eye sees.
    int capHeight() const { return _capHeight; }
    int Advance(int glyph) const;
    int Kerning(int left, int right) const;

private:
    FontFace() = default;

    std::string _name;
    std::vector<uint8_t> _bytes;
    std::unique_ptr<stbtt_fontinfo> _info;
    int _ascent = 0, _descent = 0, _lineGap = 0, _capHeight = 0;
};

}  // namespace pd::text
