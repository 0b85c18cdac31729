/*
 * Reads a TrueType font into memory and answers metric queries through stb_truetype. Load only
 * fetches the bytes and passes them to FromBytes, which parses them, caches the metrics and
 * refuses unusable fonts. An object that leaves FromBytes is complete, so the query methods check
 * nothing again.
 */
#include "packages/text/FontFace.h"

#include <stb_truetype.h>

#include <fstream>
#include <iterator>

namespace pd::text {

namespace {
// Larger files are not fonts we would ship.
constexpr size_t kMaxFontBytes = 64u << 20;
}  // namespace

// Defined here because deleting _info needs the full stbtt_fontinfo, which the header only
// declares.
FontFace::~FontFace() = default;

std::shared_ptr<FontFace> FontFace::Load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = path + ": cannot read the font file";
        return nullptr;
    }
    std::vector<uint8_t> bytes;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // tellg gives -1 on failure, so the sign is tested before the cast.
    if (size < 0 || static_cast<uint64_t>(size) > kMaxFontBytes) {
        if (error) *error = path + ": not a font file (size)";
        return nullptr;
    }
    in.seekg(0);
    bytes.resize(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    return FromBytes(std::move(bytes), path, error);
}

std::shared_ptr<FontFace> FontFace::FromBytes(std::vector<uint8_t> bytes, const std::string& name, std::string* error) {
    auto fail = [&](const char* problem) -> std::shared_ptr<FontFace> {
        if (error) *error = name + ": " + problem;
        return nullptr;
    };
    if (bytes.size() < 12) return fail("not a font file (too short)");
    // The constructor is private, out of reach of std::make_shared.
    std::shared_ptr<FontFace> f(new FontFace());
    f->_name = name;
    f->_bytes = std::move(bytes);
    // stb keeps a pointer into the font data, so the bytes move into the object first and must
    // stay unchanged while _info is in use.
    f->_info = std::make_unique<stbtt_fontinfo>();
    const int offset = stbtt_GetFontOffsetForIndex(f->_bytes.data(), 0);
    if (offset < 0 || !stbtt_InitFont(f->_info.get(), f->_bytes.data(), offset)) return fail("not a TrueType font");
    stbtt_GetFontVMetrics(f->_info.get(), &f->_ascent, &f->_descent, &f->_lineGap);
    if (f->_ascent - f->_descent <= 0) return fail("the font has no line height");
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Without a usable H, 70 % of the ascent stands in: 1000 gives about 700.
    f->_capHeight = stbtt_GetCodepointBox(f->_info.get(), 'H', &x0, &y0, &x1, &y1) && y1 > 0
                        ? y1
                        : static_cast<int>(static_cast<float>(f->_ascent) * 0.7f);
    return f;
}

int FontFace::GlyphIndex(char32_t codePoint) const {
    return stbtt_FindGlyphIndex(_info.get(), static_cast<int>(codePoint));
}

// Ascent 800 and descent -200 at 40 pixels give 0.04. FromBytes refuses fonts where the divisor is
// not positive.
float FontFace::ScaleFor(float pixels) const { return pixels / static_cast<float>(_ascent - _descent); }

int FontFace::Advance(int glyph) const {
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(_info.get(), glyph, &advance, &bearing);
    return advance;
}

int FontFace::Kerning(int left, int right) const { return stbtt_GetGlyphKernAdvance(_info.get(), left, right); }

}  // namespace pd::text
