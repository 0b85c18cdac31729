#pragma once
// What the mesh-painting benchmarks paint: the game's canvas and dabs laid
// along wandering drags, as a stroke lays them.
//
// Every benchmark builds its own canvas and walks the same fixed sequence
// of dabs, so the dab benchmarks and their memcpy baselines do the same
// work whatever order --benchmark_enable_random_interleaving runs them in.

#include <cstdint>
#include <vector>

#include "engine/render/Color32.h"
#include "engine/render/RectInt.h"
#include "packages/meshpaint/PaintBrush.h"

namespace pd::bench {

/// The game's canvas: 512 × 512 RGBA8, 2048-byte rows, cleared to opaque white.
constexpr int kCanvasSize = 512;

struct BenchCanvas {
    std::vector<uint8_t> pixels = std::vector<uint8_t>(std::size_t{kCanvasSize} * kCanvasSize * 4, 255);
    uint8_t* data() { return pixels.data(); }
};

/// The brush the game paints with (radius 9, hardness 0.45, opacity 1 on
/// a 512 canvas), at `radius` pixels.
PaintBrush GameBrush(float radius);

struct Dab {
    float x, y;     // centre in canvas pixels, with a sub-pixel part
    Color32 color;  // one colour per drag
    RectInt box;    // the rectangle the dab paints (Stamp's result)
    int64_t boxBytes;
};

struct DabWorkload {
    std::vector<Dab> dabs;
    int64_t boxBytes = 0;  // over all dabs
};

/// `count` dabs of `brush` in drags of 48 to 300 dabs each, spaced as a
/// stroke spaces them (brush.spacing × radius), each drag turning gently
/// and bouncing off the canvas border so every dab stays inside it. The
/// boxes are measured by stamping on a scratch canvas. Deterministic.
DabWorkload MakeDabWorkload(const PaintBrush& brush, int count);

/// A fixed, machine-independent sequence of numbers in [0, 1).
struct Lcg {
    uint32_t state;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
};

}  // namespace pd::bench
