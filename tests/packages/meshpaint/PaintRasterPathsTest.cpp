// Every code path of the raster paints exactly the bytes of the scalar
// reference: dab by dab, over a table of radii, hardness, opacity and
// colours, at positions across the canvas, on its edges and corners and
// partly outside, with sub-pixel offsets, on canvases of many sizes (wider
// and narrower than a vector register) that are opaque, translucent, or
// both side by side.
//
// Besides the paths this CPU runs, the shared row loop is run over plain
// C++ registers of 16 pixels, the width of the AVX-512 kernel, so its
// handling of spans, edges, masks and the core is checked at that width
// on any machine (under the address sanitizer, also its memory reads).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "packages/meshpaint/DabKernelRows.h"
#include "packages/meshpaint/PaintRaster.h"

namespace pd {
namespace {

using Simd = PaintRaster::Simd;

// Registers of 16 RGBA pixels (32 16-bit lanes) in plain C++: each
// operation does what the vector kernels' operations promise.
struct Emulated16 {
    struct Reg {
        uint16_t h[32];
    };
    static constexpr int kLanes = 16;

    static Reg Load(const void* p) {
        Reg r;
        std::memcpy(r.h, p, sizeof r.h);
        return r;
    }
    static void Store(void* p, Reg v) { std::memcpy(p, v.h, sizeof v.h); }
    static Reg Set1(uint32_t v) {
        Reg r;
        for (int i = 0; i < 32; i += 2) r.h[i] = static_cast<uint16_t>(v), r.h[i + 1] = static_cast<uint16_t>(v >> 16);
        return r;
    }
    static int ShiftCount(int n) { return n; }

    template <class F>
    static Reg Each(Reg a, Reg b, F f) {
        for (int i = 0; i < 32; ++i) a.h[i] = static_cast<uint16_t>(f(uint32_t{a.h[i]}, uint32_t{b.h[i]}));
        return a;
    }
    static Reg Add16(Reg a, Reg b) {
        return Each(a, b, [](uint32_t x, uint32_t y) { return x + y; });
    }
    static Reg Sub16(Reg a, Reg b) {
        return Each(a, b, [](uint32_t x, uint32_t y) { return x - y; });
    }
    static Reg AddSat16(Reg a, Reg b) {
        return Each(a, b, [](uint32_t x, uint32_t y) { return std::min(x + y, 65535u); });
    }
    static Reg SubSat16(Reg a, Reg b) {
        return Each(a, b, [](uint32_t x, uint32_t y) { return x > y ? x - y : 0; });
    }
    static Reg MulHi16(Reg a, Reg b) {
        return Each(a, b, [](uint32_t x, uint32_t y) { return (x * y) >> 16; });
    }
    static Reg Shl16(Reg a, int n) {
        return Each(a, a, [n](uint32_t x, uint32_t) { return n > 15 ? 0 : x << n; });
    }
    static Reg Shl16By8(Reg a) { return Shl16(a, 8); }
    static Reg Shr16By8(Reg a) {
        return Each(a, a, [](uint32_t x, uint32_t) { return x >> 8; });
    }
    static Reg And(Reg a, Reg b) {
        return Each(a, b, [](uint32_t x, uint32_t y) { return x & y; });
    }
    static Reg Or(Reg a, Reg b) {
        return Each(a, b, [](uint32_t x, uint32_t y) { return x | y; });
    }
    static Reg Xor(Reg a, Reg b) {
        return Each(a, b, [](uint32_t x, uint32_t y) { return x ^ y; });
    }

    /// Pixel k takes weight k (DoubleLow) or 16 + k (DoubleHigh) in both halves.
    static Reg DoubleLow(Reg w) { return Double(w, 0); }
    static Reg DoubleHigh(Reg w) { return Double(w, 16); }
    static Reg Double(Reg w, int from) {
        Reg r;
        for (int k = 0; k < 16; ++k) r.h[2 * k] = r.h[2 * k + 1] = w.h[from + k];
        return r;
    }
    static bool AllOpaque(Reg px) {
        for (int k = 0; k < 16; ++k)
            if ((px.h[2 * k + 1] >> 8) != 255) return false;
        return true;
    }
};

void PaintEmulated16(const dab::Job& job) { dab::PaintRows<Emulated16>(job); }

// A path to check: one PaintRaster::Simd, or the emulated registers.
struct Path {
    const char* name;
    Simd simd;
    dab::PaintFn kernel = nullptr;

    void Use() const {
        PaintRaster::SetSimd(simd);
        dab::OverrideKernel(kernel);
    }
};

struct Lcg {
    uint32_t state;
    uint32_t Next() { return state = state * 1664525u + 1013904223u; }
    uint8_t Byte() { return static_cast<uint8_t>(Next() >> 24); }
};

enum class Fill { OpaqueWhite, OpaqueNoise, TranslucentNoise, OpaqueThenTranslucent };

struct CanvasCase {
    const char* name;
    int width, height;
    Fill fill;
};

std::vector<uint8_t> MakeCanvas(const CanvasCase& c) {
    std::vector<uint8_t> px(static_cast<std::size_t>(c.width) * c.height * 4, 255);
    Lcg rng{static_cast<uint32_t>(c.width * 131 + c.height)};
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            uint8_t* p = &px[(static_cast<std::size_t>(y) * c.width + x) * 4];
            if (c.fill == Fill::OpaqueWhite) continue;
            p[0] = rng.Byte(), p[1] = rng.Byte(), p[2] = rng.Byte();
            const bool translucent =
                c.fill == Fill::TranslucentNoise || (c.fill == Fill::OpaqueThenTranslucent && x >= c.width / 2);
            // Every alpha, with the extremes and opaque pixels among them.
            if (translucent) p[3] = (x + y) % 5 == 0 ? 255 : (x * 7 + y) % 9 == 0 ? 0 : rng.Byte();
        }
    return px;
}

struct DabCase {
    float x, y;
    PaintBrush brush;
};

std::string Describe(const DabCase& d) {
    char text[160];
    std::snprintf(text, sizeof text, "dab at (%g, %g) radius %g hardness %g opacity %g colour (%d, %d, %d, %d)",
                  static_cast<double>(d.x), static_cast<double>(d.y), static_cast<double>(d.brush.radius),
                  static_cast<double>(d.brush.hardness), static_cast<double>(d.brush.opacity), d.brush.color.r,
                  d.brush.color.g, d.brush.color.b, d.brush.color.a);
    return text;
}

// Every radius, hardness and opacity of the tables, each at a few of the
// positions and sub-pixel offsets, with the colours in turn.
std::vector<DabCase> MakeDabs(int width, int height) {
    const float radii[] = {0.5f, 0.8f, 1.0f, 1.5f, 2.6f, 4.0f, 7.3f, 8.0f, 9.0f, 12.0f, 16.5f, 31.7f, 64.0f, 128.0f};
    const float hardnesses[] = {0.0f, 0.45f, 0.9f, 1.0f};
    const float opacities[] = {1.0f, 0.6f, 0.03f};
    const Color32 colors[] = {
        {200, 30, 40, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}, {20, 200, 90, 128}, {250, 210, 30, 7}};
    const float offsets[] = {0.0f, 0.25f, 0.5f, 0.731f, 0.999f};
    // Along each axis: beyond the low edge, on it, just inside, the middle,
    // just inside the high edge, on it, beyond it (in radii where marked).
    auto along = [](int size, float r, int i) {
        const float s = static_cast<float>(size);
        const float at[] = {-0.6f * r, 0.0f, 0.3f * r, 0.5f * s, s - 0.3f * r, s, s + 0.6f * r};
        return at[i];
    };
    std::vector<DabCase> dabs;
    int n = 0;
    for (const float r : radii)
        for (const float h : hardnesses)
            for (const float o : opacities)
                for (int k = 0; k < 6; ++k, ++n) {
                    PaintBrush b;
                    b.radius = r, b.hardness = h, b.opacity = o, b.color = colors[n % 5];
                    const int spot = (n * 7 + k * 11) % 49;
                    const float dx = offsets[n % 5], dy = offsets[(n + k + 2) % 5];
                    dabs.push_back(
                        {std::floor(along(width, r, spot % 7)) + dx, std::floor(along(height, r, spot / 7)) + dy, b});
                }
    return dabs;
}

// Paints every dab on a reference canvas with the scalar path and on a
// second one with `path`, and fails at the first dab after which they
// differ (in bytes or in the rectangle returned).
void ExpectSameAsReference(const CanvasCase& c, const Path& path) {
    std::vector<uint8_t> reference = MakeCanvas(c), painted = reference;
    PaintRaster referenceRaster(reference.data(), c.width, c.height);
    PaintRaster raster(painted.data(), c.width, c.height);
    for (const DabCase& d : MakeDabs(c.width, c.height)) {
        PaintRaster::SetSimd(Simd::None);
        const RectInt expected = referenceRaster.Stamp(d.x, d.y, d.brush);
        path.Use();
        const RectInt got = raster.Stamp(d.x, d.y, d.brush);
        ASSERT_EQ(got, expected) << c.name << ", " << path.name << ": " << Describe(d);
        if (std::memcmp(painted.data(), reference.data(), reference.size()) != 0) {
            std::size_t i = 0;
            while (painted[i] == reference[i]) ++i;
            const auto pixel = static_cast<int>(i / 4);
            FAIL() << c.name << ", " << path.name << ": " << Describe(d) << " differs first at pixel ("
                   << pixel % c.width << ", " << pixel / c.width << ") channel " << i % 4 << ": " << int{painted[i]}
                   << " instead of " << int{reference[i]};
        }
    }
}

TEST(PaintRasterPaths, EveryPathPaintsTheReferenceBytes) {
    const CanvasCase canvases[] = {
        {"512 x 512 white (the game's canvas)", 512, 512, Fill::OpaqueWhite},
        {"64 x 64 opaque noise", 64, 64, Fill::OpaqueNoise},
        {"61 x 37 opaque noise", 61, 37, Fill::OpaqueNoise},
        {"61 x 37 translucent noise", 61, 37, Fill::TranslucentNoise},
        {"70 x 33 opaque left, translucent right", 70, 33, Fill::OpaqueThenTranslucent},
        {"33 x 20 opaque noise", 33, 20, Fill::OpaqueNoise},
        {"13 x 9 opaque noise", 13, 9, Fill::OpaqueNoise},
        {"13 x 9 translucent noise", 13, 9, Fill::TranslucentNoise},
        {"7 x 5 opaque noise", 7, 5, Fill::OpaqueNoise},
        {"3 x 2 opaque noise", 3, 2, Fill::OpaqueNoise},
        {"1 x 1 white", 1, 1, Fill::OpaqueWhite},
    };
    const Simd best = PaintRaster::bestSimd();
    std::vector<Path> paths;
    for (const Simd simd : PaintRaster::kAllSimd) {
        if (simd == Simd::None) continue;
        if (static_cast<int>(simd) <= static_cast<int>(best))
            paths.push_back({PaintRaster::SimdName(simd), simd});
        else
            std::printf("note: the %s path is not checked: this CPU does not run it\n", PaintRaster::SimdName(simd));
    }
    paths.push_back({"row loop over emulated 16-pixel registers", Simd::None, PaintEmulated16});
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        for (const CanvasCase& c : canvases) ExpectSameAsReference(c, path);
    }
    PaintRaster::SetSimd(best);
    dab::OverrideKernel(nullptr);
}

}  // namespace
}  // namespace pd
