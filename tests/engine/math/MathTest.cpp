// The engine arithmetic that game behaviour depends on, as tables of cases.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"

namespace pd {
namespace {

// Compares interpolation, colour equality, Euler angles, quaternion blending and curve evaluation
// with values worked out by hand. The tests share no state: each builds its inputs, mostly as a
// table of named cases, and one loop checks them. Rotations are compared by the angle between them
// rather than by components, since different numbers can describe the same rotation.
TEST(MathTest, ScalarInterpolationAndClamp) {
    struct Case {
        const char* name;
        float got, want;
    } cases[] = {
        {"lerp mid", Lerp(2.0f, 4.0f, 0.5f), 3.0f},
        {"lerp clamps below", Lerp(2.0f, 4.0f, -1.0f), 2.0f},
        {"lerp clamps above", Lerp(2.0f, 4.0f, 7.0f), 4.0f},
        {"inverse lerp", InverseLerp(0.0f, 10.0f, 2.5f), 0.25f},
        {"inverse lerp equal ends is 0", InverseLerp(3.0f, 3.0f, 3.0f), 0.0f},
        {"inverse lerp clamps", InverseLerp(0.0f, 1.0f, 5.0f), 1.0f},
        {"inverse lerp reversed ends", InverseLerp(10.0f, 0.0f, 2.5f), 0.75f},
        {"clamp", Clamp(5.0f, 0.0f, 1.0f), 1.0f},
        {"clamp01", Clamp01(-0.5f), 0.0f},
        {"pi", Mathf::PI, 3.1415927f},
        {"vector lerp clamps", Lerp(Vec3{0, 0, 0}, Vec3{2, 4, 6}, 2.0f).y, 4.0f},
        {"colour lerp", Lerp(Color{0, 0, 0, 0}, Color{1, 1, 1, 1}, 0.25f).a, 0.25f},
    };
    // With the ends reversed the fraction still runs from the first to the second: (2.5 − 10) / (0
    // − 10) = 0.75.
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.got, c.want) << c.name;
}

TEST(MathTest, ColourEqualityThreshold) {
    // The threshold is on the summed squared difference: 9.9999994e-11.
    const float justBelow = std::sqrt(9.0e-11f);  // one component off
    // The two squares, 9.0e-11 and 1.1e-10, lie far enough from the threshold that rounding in
    // 0.5f + the offset does not carry either across it.
    const float justAbove = std::sqrt(1.1e-10f);
    struct Case {
        const char* name;
        Color a, b;
        bool equal;
    } cases[] = {
        {"identical", {0.2f, 0.4f, 0.6f, 1}, {0.2f, 0.4f, 0.6f, 1}, true},
        {"below threshold", {0.5f, 0.5f, 0.5f, 1}, {0.5f + justBelow, 0.5f, 0.5f, 1}, true},
        {"above threshold", {0.5f, 0.5f, 0.5f, 1}, {0.5f + justAbove, 0.5f, 0.5f, 1}, false},
        {"spread over components", {0, 0, 0, 0}, {6e-6f, 6e-6f, 6e-6f, 6e-6f}, false},
        {"alpha counts", {1, 0, 0, 1}, {1, 0, 0, 0.5f}, false},
    };
    // In the spread case each component adds only 3.6e-11, below the threshold, but the four
    // together give 1.44e-10, so the colours differ. A test per component would call them equal.
    for (const auto& c : cases) EXPECT_EQ(c.a == c.b, c.equal) << c.name;
}

float AngleBetween(Quat a, Quat b) { return Quat::Angle(a, b); }

TEST(MathTest, EulerAnglesApplyZThenXThenY) {
    // Z first: a 90° turn about z takes +x to +y; then x by 90° takes +y to +z.
    Vec3 v = Quat::Euler(90, 0, 90) * Vec3{1, 0, 0};
    EXPECT_NEAR(v.x, 0, 1e-5);
    EXPECT_NEAR(v.y, 0, 1e-5);
    EXPECT_NEAR(v.z, 1, 1e-5);
    // Then y: 90° about y takes +z to +x.
    Vec3 w = Quat::Euler(90, 90, 90) * Vec3{1, 0, 0};
    EXPECT_NEAR(w.x, 1, 1e-5);

    // The angles that come back may differ from those put in, so the loop turns them into a
    // rotation again and compares that with the first one.
    struct Case {
        const char* name;
        Vec3 euler;
    } roundTrips[] = {
        {"zero", {0, 0, 0}},      {"x only", {30, 0, 0}},        {"y only", {0, 250, 0}},
        {"z only", {0, 0, 345}},  {"all three", {10, 20, 30}},   {"tool rest", {260, 0, 345}},
        {"swap end", {55, 0, 0}}, {"near gimbal", {89, 40, 10}},
    };
    for (const auto& c : roundTrips) {
        Quat q = Quat::Euler(c.euler);
        Vec3 back = q.EulerAngles();
        EXPECT_LT(AngleBetween(Quat::Euler(back), q), 0.05f) << c.name;
        EXPECT_GE(back.x, 0.0f) << c.name;
        EXPECT_LT(back.y, 360.0f) << c.name;
    }
    // The plain cases also give back the same numbers.
    Vec3 e = Quat::Euler(10, 20, 30).EulerAngles();
    EXPECT_NEAR(e.x, 10, 1e-3);
    EXPECT_NEAR(e.y, 20, 1e-3);
    EXPECT_NEAR(e.z, 30, 1e-3);
}

TEST(MathTest, QuaternionLerpClampsTakesShorterArcAndNormalises) {
    Quat a = Quat::Euler(0, 10, 0);
    Quat b = Quat::Euler(0, 30, 0);
    // Blending a straight towards the negated end would go the long way round; the sign has to be
    // flipped first when the dot product is negative. The result is then the same 20° as for b
    // itself.
    Quat bNeg{-b.x, -b.y, -b.z, -b.w};  // the same rotation, other hemisphere
    struct Case {
        const char* name;
        Quat got, want;
    } cases[] = {
        {"midpoint", Lerp(a, b, 0.5f), Quat::Euler(0, 20, 0)},
        {"clamped above", Lerp(a, b, 3.0f), b},
        {"clamped below", Lerp(a, b, -3.0f), a},
        {"shorter arc through a negated end", Lerp(a, bNeg, 0.5f), Quat::Euler(0, 20, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_LT(AngleBetween(c.got, c.want), 0.01f) << c.name;
        // Averaging components shortens a quaternion: a and b are 20° apart as rotations, 10° as
        // 4D vectors, so their plain midpoint has length cos 5° ≈ 0.996, well outside this
        // tolerance unless it is normalised.
        float len = std::sqrt(Quat::Dot(c.got, c.got));
        EXPECT_NEAR(len, 1.0f, 1e-5) << c.name;
    }
}

TEST(MathTest, AnimationCurveHermiteAndClampedEnds) {
    AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
    AnimationCurve ease({{0, 0, 0, 0}, {1, 1, 0, 0}});
    AnimationCurve empty;
    struct Case {
        const char* name;
        float got, want;
    } cases[] = {
        {"linear inside", linear.Evaluate(0.5f), 1.0f},
        {"before first key", linear.Evaluate(-3), 0.0f},
        {"after last key", linear.Evaluate(10), 4.0f},
        {"flat tangents give smoothstep", ease.Evaluate(0.25f), 0.15625f},
        {"at a key", ease.Evaluate(1.0f), 1.0f},
        {"empty curve", empty.Evaluate(0.3f), 0.0f},
    };
    // With zero tangents the Hermite form from 0 to 1 is 3t² − 2t³: at 0.25 that is 0.1875 −
    // 0.03125 = 0.15625. The linear curve rises 4 over 2, so 0.5 gives 1.
    for (const auto& c : cases) EXPECT_NEAR(c.got, c.want, 1e-5) << c.name;
}

}  // namespace
}  // namespace pd
