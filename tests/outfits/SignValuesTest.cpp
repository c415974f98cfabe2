/*
 * Checks how SplitSignValues turns a player's picks and a total into three sign values. Three
 * picks are shown as they are; with other pick counts the total is split around a first value that
 * is either passed in or drawn at random. The tests go from fixed rows at the edges to the whole
 * range of totals that yields single digits.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "outfits/SignValues.h"
#include "platform/Engine.h"

namespace {

struct SplitCase {
    int total;
    int randomPart;
    std::array<int, 3> expected;
};

}  // namespace

TEST(OutfitsSignValues, ThreePicksShowTheirOwnPointsInOrder) {
    EXPECT_EQ(SplitSignValues({9, 4, 0}, 13, 6), (std::array<int, 3>{9, 4, 0}));
}

TEST(OutfitsSignValues, SplitRuleForTotalsAtTheEdges) {
    // Apart from the row for 10 and 7, the middle value is half the total, rounded down, minus 1:
    // 21 with 5 gives 10 - 1 = 9, which leaves 21 - 5 - 9 = 7 for the third.
    const SplitCase cases[] = {
        {0, 5, {1, -1, 0}},  {0, 7, {1, -1, 0}},  // nothing scored: the middle sign gets -1
        {10, 7, {7, 3, 0}},                       // the third value would be -1: taken off the middle
        {10, 5, {5, 4, 1}},  {20, 5, {5, 9, 6}},  {20, 7, {7, 9, 4}},
        {21, 5, {5, 9, 7}},  {21, 7, {7, 9, 5}},   // the largest total that stays within 0..9
        {22, 5, {5, 10, 7}}, {22, 7, {7, 10, 5}},  // from 22 on the middle sign exceeds 9
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("total " + std::to_string(c.total) + ", random part " + std::to_string(c.randomPart));
        EXPECT_EQ(SplitSignValues({9, 9}, c.total, c.randomPart), c.expected);
    }
}

TEST(OutfitsSignValues, TotalsTwoToTwentyOneSplitIntoDigitsThatAddUp) {
    // The totals 0 and 22 stay out, having produced -1 and 10 above. Neither pick list has three
    // entries, so both go through the split.
    for (int total = 2; total <= 21; ++total)
        for (int a = 5; a <= 7; ++a)
            for (const std::vector<int>& picks : {std::vector<int>{}, std::vector<int>{1, 2, 3, 4}}) {
                const auto v = SplitSignValues(picks, total, a);
                SCOPED_TRACE("total " + std::to_string(total) + ", a " + std::to_string(a));
                EXPECT_EQ(std::accumulate(v.begin(), v.end(), 0), total);
                for (int x : v) {
                    EXPECT_GE(x, 0);
                    EXPECT_LE(x, 9);
                }
            }
}

TEST(OutfitsSignValues, RandomPartIsDrawnFromFiveToSeven) {
    engine::Engine engine;
    bool seen[3] = {false, false, false};
    for (int i = 0; i < 200; ++i) {
        // total 20: the first value is the random part itself
        const int first = SplitSignValues({}, 20)[0];
        // Asserted before the indexing below, as a value outside 5 to 7 would write past seen.
        ASSERT_GE(first, 5);
        ASSERT_LE(first, 7);
        seen[first - 5] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}
