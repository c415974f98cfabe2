// A paced frame loop draws in parts only while its frames come near their budget: the
// choice flips past 60% and back under 40% of it, and holds in between.
// Desktop build only (DRESSUP_DESKTOP=ON).
#ifdef DRESSUP_HAS_DESKTOP
#include <gtest/gtest.h>

#include "platform/desktop/DesktopRenderer.h"

namespace {

TEST(FrameUrgency, FlipsPastSixtyAndUnderFortyPercentOfTheBudgetAndHoldsBetween) {
    struct Case {
        double spent;
        bool before, after;
    };
    const double budget = 1.0 / 60.0;
    const Case cases[] = {
        {budget * 0.2, true, false},  {budget * 0.2, false, false}, {budget * 0.5, true, true},
        {budget * 0.5, false, false}, {budget * 0.7, false, true},  {budget * 1.5, true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::NextFrameUrgent(c.spent, budget, c.before), c.after)
            << c.spent / budget << " of the budget, urgent before: " << c.before;
}

}  // namespace
#endif
