#pragma once
// Checks every art mesh must pass: valid, non-empty, normals and colours
// on every vertex.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Mesh.h"

namespace pd::testing {

inline void ExpectWellFormed(const Mesh& mesh, const std::string& what) {
    std::string error;
    EXPECT_TRUE(mesh.Validate(&error)) << what << ": " << error;
    EXPECT_GT(mesh.triangleCount(), 0) << what;
    EXPECT_EQ(mesh.normals.size(), mesh.positions.size()) << what;
    EXPECT_EQ(mesh.colors.size(), mesh.positions.size()) << what;
}

/// Bounds inside [lo − tol, hi + tol] on every axis and reaching within
/// tol of lo and hi, so the mesh has the stated size, not just fits in it.
inline void ExpectBounds(const Mesh& mesh, Vec3 lo, Vec3 hi, float tol, const std::string& what) {
    const float got[2][3] = {{mesh.boundsMin.x, mesh.boundsMin.y, mesh.boundsMin.z},
                             {mesh.boundsMax.x, mesh.boundsMax.y, mesh.boundsMax.z}};
    const float want[2][3] = {{lo.x, lo.y, lo.z}, {hi.x, hi.y, hi.z}};
    const char* axis = "xyz";
    for (int side = 0; side < 2; ++side)
        for (int a = 0; a < 3; ++a)
            EXPECT_NEAR(got[side][a], want[side][a], tol) << what << ": " << (side == 0 ? "min " : "max ") << axis[a];
}

}  // namespace pd::testing
