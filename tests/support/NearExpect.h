/*
 * Compares vectors and rects one component at a time with non-fatal checks, so a single run shows
 * every component that is off.
 */
#pragma once
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"

#include <gtest/gtest.h>

#include <string>

namespace spider::testing {

// Component-wise comparisons with a tolerance, for placements and rects.
inline void ExpectNear(engine::Vector3 a, engine::Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// `what` is added to each failure to tell apart several rects checked in one test.
inline void ExpectRect(engine::Rect a, engine::Rect b, const std::string& what, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.width, b.width, eps) << what;
    EXPECT_NEAR(a.height, b.height, eps) << what;
}

}  // namespace spider::testing
