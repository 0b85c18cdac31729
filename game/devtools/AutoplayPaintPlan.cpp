// Sections: 1. regions of the picture; 2. rows of strokes; 3. order and joins.

#include "game/devtools/AutoplayPaintPlan.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Texture.h"

namespace pd {

namespace {

constexpr int kBlank = -1;
// A pixel this close to white in every channel is the blank canvas.
constexpr int kWhiteLevel = 232;
// Squared RGB distance (channels in [0, 1]) beyond which a pixel matches no colour.
constexpr float kMatchDistance = 0.06f;
// Patches of fewer cells are stray strokes, not part of the item.
constexpr int kMinPatchCells = 6;
// Blank patches of at most this many cells inside one colour are gaps in its paint.
constexpr int kMaxHoleCells = 40;

int NearestColour(Color32 p, const std::vector<Color>& colors) {
    if (p.r >= kWhiteLevel && p.g >= kWhiteLevel && p.b >= kWhiteLevel) return kBlank;
    const float r = p.r / 255.0f, g = p.g / 255.0f, b = p.b / 255.0f;
    int best = kBlank;
    float bestDistance = kMatchDistance;
    for (size_t i = 0; i < colors.size(); ++i) {
        const float dr = r - colors[i].r, dg = g - colors[i].g, db = b - colors[i].b;
        const float d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

/// Labels the 8-connected patches of equal colour; returns the label of
/// every cell (-1 on blank cells) and the number of patches.
int LabelPatches(const AutoplayPaintPlan::Regions& r, std::vector<int>& labels) {
    const int n = r.size;
    labels.assign(r.cells.size(), -1);
    std::vector<int> stack;
    int count = 0;
    for (int start = 0; start < n * n; ++start) {
        if (labels[static_cast<size_t>(start)] >= 0 || r.cells[static_cast<size_t>(start)] == kBlank) continue;
        const int colour = r.cells[static_cast<size_t>(start)];
        labels[static_cast<size_t>(start)] = count;
        stack.assign(1, start);
        while (!stack.empty()) {
            const int c = stack.back();
            stack.pop_back();
            const int cx = c % n, cy = c / n;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = cx + dx, y = cy + dy;
                    if (r.At(x, y) != colour) continue;
                    const auto i = static_cast<size_t>(y * n + x);
                    if (labels[i] >= 0) continue;
                    labels[i] = count;
                    stack.push_back(y * n + x);
                }
        }
        ++count;
    }
    return count;
}

/// A small blank patch inside one colour (a gap the painter of the picture
/// left) belongs to that colour.
void FillHoles(AutoplayPaintPlan::Regions& r) {
    const int n = r.size;
    std::vector<bool> seen(r.cells.size(), false);
    std::vector<int> patch, stack;
    for (int start = 0; start < n * n; ++start) {
        if (seen[static_cast<size_t>(start)] || r.cells[static_cast<size_t>(start)] != kBlank) continue;
        patch.clear();
        stack.assign(1, start);
        seen[static_cast<size_t>(start)] = true;
        int around = -2;  // the one colour around the patch; -2 none yet, -3 more than one or the border
        while (!stack.empty()) {
            const int c = stack.back();
            stack.pop_back();
            patch.push_back(c);
            const int cx = c % n, cy = c / n;
            const int next[4][2] = {{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}};
            for (const auto& q : next) {
                if (q[0] < 0 || q[1] < 0 || q[0] >= n || q[1] >= n) {
                    around = -3;
                    continue;
                }
                const auto i = static_cast<size_t>(q[1] * n + q[0]);
                if (r.cells[i] != kBlank) {
                    if (around == -2) around = r.cells[i];
                    if (around != r.cells[i]) around = -3;
                    continue;
                }
                if (!seen[i]) {
                    seen[i] = true;
                    stack.push_back(q[1] * n + q[0]);
                }
            }
        }
        if (around >= 0 && static_cast<int>(patch.size()) <= kMaxHoleCells)
            for (int c : patch) r.cells[static_cast<size_t>(c)] = static_cast<int8_t>(around);
    }
}

struct Segment {
    Vec2 a, b;  // a left of b, on one row
};

}  // namespace

int AutoplayPaintPlan::Regions::AtUv(Vec2 uv) const {
    return At(static_cast<int>(std::floor(uv.x * static_cast<float>(size))),
              static_cast<int>(std::floor(uv.y * static_cast<float>(size))));
}

// ---- 1. Regions of the picture ----------------------------------------------

AutoplayPaintPlan::Regions AutoplayPaintPlan::FindRegions(const Texture& picture, const std::vector<Color>& colors) {
    Regions r;
    r.size = kGridSize;
    r.cells.assign(static_cast<size_t>(kGridSize * kGridSize), kBlank);
    if (picture.width() < 1 || picture.height() < 1 || colors.empty()) return r;
    const float sx = static_cast<float>(picture.width()) / kGridSize;
    const float sy = static_cast<float>(picture.height()) / kGridSize;
    std::vector<int> votes(colors.size() + 1);
    for (int y = 0; y < kGridSize; ++y)
        for (int x = 0; x < kGridSize; ++x) {
            // Four pixels spread over the cell vote; the blank canvas wins a tie.
            std::fill(votes.begin(), votes.end(), 0);
            for (float fy : {0.25f, 0.75f})
                for (float fx : {0.25f, 0.75f}) {
                    const int px = static_cast<int>((static_cast<float>(x) + fx) * sx);
                    const int py = static_cast<int>((static_cast<float>(y) + fy) * sy);
                    ++votes[static_cast<size_t>(NearestColour(picture.GetPixel(px, py), colors) + 1)];
                }
            const auto best = std::max_element(votes.begin(), votes.end());
            if (*best > votes[0])
                r.cells[static_cast<size_t>(y * kGridSize + x)] = static_cast<int8_t>(best - votes.begin() - 1);
        }
    // Small patches are strays (or the odd speck of a blended edge).
    std::vector<int> labels;
    const int patches = LabelPatches(r, labels);
    std::vector<int> sizes(static_cast<size_t>(patches), 0);
    for (int l : labels)
        if (l >= 0) ++sizes[static_cast<size_t>(l)];
    for (size_t i = 0; i < labels.size(); ++i)
        if (labels[i] >= 0 && sizes[static_cast<size_t>(labels[i])] < kMinPatchCells) r.cells[i] = kBlank;
    FillHoles(r);
    return r;
}

// ---- 2. Rows of strokes -----------------------------------------------------

AutoplayPaintPlan AutoplayPaintPlan::Make(const Regions& regions, int colorCount, float brushRadius, float rowSpacing) {
    AutoplayPaintPlan plan;
    const int n = regions.size;
    if (n < 1 || colorCount < 1 || !(brushRadius > 0)) return plan;
    const float cell = 1.0f / static_cast<float>(n);
    std::vector<int> labels;
    const int patches = LabelPatches(regions, labels);
    // The brush reaches a little over half its radius beyond its centre line
    // with full paint: rows run on the regions pulled in by that much from
    // the blank canvas. Where a region meets another colour they run up to
    // the border, so no white seam stays between the two.
    const int erode = std::max(1, static_cast<int>(std::lround(brushRadius * 0.6f * static_cast<float>(n))));
    auto inside = [&](int x, int y, int colour) {
        if (regions.At(x, y) != colour) return false;
        for (int dy = -erode; dy <= erode; ++dy)
            for (int dx = -erode; dx <= erode; ++dx)
                if (regions.At(x + dx, y + dy) == kBlank) return false;
        return true;
    };
    const float spacing = std::max(cell, brushRadius * rowSpacing);
    struct Patch {
        int colour = kBlank, cells = 0;
        double sumX = 0, sumY = 0;
    };
    std::vector<Patch> patchInfo(static_cast<size_t>(patches));
    for (int i = 0; i < n * n; ++i)
        if (const int l = labels[static_cast<size_t>(i)]; l >= 0) {
            Patch& p = patchInfo[static_cast<size_t>(l)];
            p.colour = regions.cells[static_cast<size_t>(i)];
            ++p.cells;
            p.sumX += i % n;
            p.sumY += i / n;
        }

    for (int colour = 0; colour < colorCount; ++colour) {
        ColourPass pass;
        pass.colorIndex = colour;
        for (int8_t c : regions.cells) pass.cells += c == colour;
        if (pass.cells == 0) continue;

        std::vector<Segment> segments;
        std::vector<bool> patchCovered(static_cast<size_t>(patches), false);
        for (float y = spacing * 0.5f; y < 1.0f; y += spacing) {
            const int row = static_cast<int>(y * static_cast<float>(n));
            for (int x = 0; x < n;) {
                if (!inside(x, row, colour)) {
                    ++x;
                    continue;
                }
                const int from = x;
                while (x < n && inside(x, row, colour)) ++x;
                const int patch = labels[static_cast<size_t>(row * n + from)];
                segments.push_back(
                    {{(static_cast<float>(from) + 0.5f) * cell, y}, {(static_cast<float>(x) - 0.5f) * cell, y}});
                patchCovered[static_cast<size_t>(patch)] = true;
            }
        }
        // A patch too small for any row (a spot, an eye) gets one short line
        // through its middle.
        for (int p = 0; p < patches; ++p) {
            const Patch& patch = patchInfo[static_cast<size_t>(p)];
            if (patch.colour != colour || patchCovered[static_cast<size_t>(p)] || patch.cells == 0) continue;
            const int cy = static_cast<int>(patch.sumY / patch.cells);
            int minX = n, maxX = -1;
            for (int x = 0; x < n; ++x)
                if (labels[static_cast<size_t>(cy * n + x)] == p) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                }
            const float y = (static_cast<float>(cy) + 0.5f) * cell;
            float x0 = static_cast<float>(patch.sumX / patch.cells + 0.5) * cell, x1 = x0;
            if (maxX >= minX) {
                const float left = (static_cast<float>(minX) + 0.5f) * cell + brushRadius * 0.5f;
                const float right = (static_cast<float>(maxX) + 0.5f) * cell - brushRadius * 0.5f;
                if (left < right) x0 = left, x1 = right;
            }
            segments.push_back({{x0, y}, {x1, y}});
        }

        // Parts beyond the reach of every row so far (the thin end of a
        // crescent, a stalk, a ray) get rows of their own through the cells
        // the brush has not reached, on the region itself rather than on its
        // pulled-in inside, and between the rows as well.
        std::vector<bool> reached(regions.cells.size(), false);
        const float reach = brushRadius * 1.6f;
        auto stamp = [&](const Segment& seg) {
            const int x0 = std::max(0, static_cast<int>((std::min(seg.a.x, seg.b.x) - reach) * n));
            const int x1 = std::min(n - 1, static_cast<int>((std::max(seg.a.x, seg.b.x) + reach) * n));
            const int y0 = std::max(0, static_cast<int>((seg.a.y - reach) * n));
            const int y1 = std::min(n - 1, static_cast<int>((seg.a.y + reach) * n));
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    const Vec2 c{(static_cast<float>(x) + 0.5f) * cell, (static_cast<float>(y) + 0.5f) * cell};
                    const float nearestX = std::clamp(c.x, std::min(seg.a.x, seg.b.x), std::max(seg.a.x, seg.b.x));
                    if ((c - Vec2{nearestX, seg.a.y}).Length() <= reach) reached[static_cast<size_t>(y * n + x)] = true;
                }
        };
        for (const Segment& seg : segments) stamp(seg);
        const size_t coreSegments = segments.size();
        for (float y = spacing * 0.5f; y < 1.0f; y += spacing * 0.5f) {
            const int row = static_cast<int>(y * static_cast<float>(n));
            for (int x = 0; x < n;) {
                auto open = [&](int cx) {
                    return regions.At(cx, row) == colour && !reached[static_cast<size_t>(row * n + cx)];
                };
                if (!open(x)) {
                    ++x;
                    continue;
                }
                const int from = x;
                while (x < n && open(x)) ++x;
                segments.push_back(
                    {{(static_cast<float>(from) + 0.5f) * cell, y}, {(static_cast<float>(x) - 0.5f) * cell, y}});
            }
            // Rows of this pass reach the cells around them too, before the next row.
            for (size_t i = coreSegments; i < segments.size(); ++i) stamp(segments[i]);
        }

        // ---- 3. Order and joins ---------------------------------------------
        // From the lowest segment on, always on to the nearest end of a
        // segment not yet painted; the brush stays down across the turn when
        // the way there lies inside the colour's region.
        auto joinable = [&](Vec2 from, Vec2 to) {
            const Vec2 d = to - from;
            const int steps = std::max(1, static_cast<int>(d.Length() / (cell * 0.5f)));
            for (int s = 0; s <= steps; ++s)
                if (regions.AtUv(from + d * (static_cast<float>(s) / static_cast<float>(steps))) != colour)
                    return false;
            return d.Length() <= spacing * 2.5f;
        };
        std::vector<bool> done(segments.size(), false);
        size_t current = 0;
        for (size_t i = 1; i < segments.size(); ++i)
            if (segments[i].a.y < segments[current].a.y) current = i;
        Vec2 at = segments.empty() ? Vec2{} : segments[current].a;
        Stroke stroke;
        for (size_t painted = 0; painted < segments.size(); ++painted) {
            if (painted > 0) {
                float best = std::numeric_limits<float>::max();
                for (size_t i = 0; i < segments.size(); ++i) {
                    if (done[i]) continue;
                    const float d = std::min((segments[i].a - at).Length(), (segments[i].b - at).Length());
                    if (d < best) best = d, current = i;
                }
            }
            const Segment& s = segments[current];
            done[current] = true;
            const bool forwards = (s.a - at).Length() <= (s.b - at).Length();
            const Vec2 first = forwards ? s.a : s.b, last = forwards ? s.b : s.a;
            if (!stroke.points.empty() && !joinable(at, first)) {
                pass.strokes.push_back(std::move(stroke));
                stroke = {};
            }
            stroke.points.push_back(first);
            if (last != first) stroke.points.push_back(last);
            at = last;
        }
        if (!stroke.points.empty()) pass.strokes.push_back(std::move(stroke));
        plan.passes.push_back(std::move(pass));
    }
    std::stable_sort(plan.passes.begin(), plan.passes.end(),
                     [](const ColourPass& a, const ColourPass& b) { return a.cells > b.cells; });
    return plan;
}

float AutoplayPaintPlan::TotalLength() const {
    float length = 0;
    for (const ColourPass& pass : passes)
        for (const Stroke& s : pass.strokes)
            for (size_t i = 1; i < s.points.size(); ++i) length += (s.points[i] - s.points[i - 1]).Length();
    return length;
}

}  // namespace pd
