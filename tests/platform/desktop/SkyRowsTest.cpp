// The sky grid's rows: they span the screen bottom to top in order, one lies on the horizon
// when it is on screen (the gradient's kink), and they crowd towards it.
// Desktop build only (DRESSUP_DESKTOP=ON).
#ifdef DRESSUP_HAS_DESKTOP
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/desktop/SceneRenderer.h"

namespace {

TEST(SkyRows, SpanTheScreenInOrderWithARowOnTheHorizonAndCrowdTowardsIt) {
    struct Case {
        float horizon;
        bool onScreen;
    };
    const Case cases[] = {{0.0f, true}, {0.37f, true}, {-0.8f, true}, {0.995f, true}, {-0.999f, true},
                          {-1.5f, false}, {3.0f, false}, {-1.0f, false}, {1.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("horizon " + std::to_string(c.horizon));
        const auto rows = engine::SkyRows(c.horizon);
        EXPECT_FLOAT_EQ(rows.front(), -1.0f);
        EXPECT_FLOAT_EQ(rows.back(), 1.0f);
        for (std::size_t k = 1; k < rows.size(); ++k) EXPECT_LT(rows[k - 1], rows[k]) << "row " << k;
        // The row nearest the horizon and the gaps beside it against the widest gap.
        const float target = std::clamp(c.horizon, -1.0f, 1.0f);
        std::size_t nearest = 0;
        for (std::size_t k = 1; k < rows.size(); ++k)
            if (std::fabs(rows[k] - target) < std::fabs(rows[nearest] - target)) nearest = k;
        if (c.onScreen) {
            EXPECT_NEAR(rows[nearest], c.horizon, 1e-6f) << "a row on the horizon";
        }
        float widest = 0.0f;
        for (std::size_t k = 1; k < rows.size(); ++k) widest = std::max(widest, rows[k] - rows[k - 1]);
        const float beside = nearest + 1 < rows.size() ? rows[nearest + 1] - rows[nearest] : rows[nearest] - rows[nearest - 1];
        EXPECT_LT(beside, widest * 0.5f) << "rows crowd towards the horizon";
    }
}

}  // namespace
#endif
