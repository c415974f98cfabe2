/*
 * Gives the three sign values of a character: the picks themselves when there are exactly three,
 * otherwise a split of the total in which the random part changes the shares.
 */
#include "outfits/SignValues.h"

#include "platform/Random.h"

std::array<int, 3> SplitSignValues(const std::vector<int>& currentCharacterScore, int totalScore, int randomPart) {
    if (currentCharacterScore.size() == 3)
        return {currentCharacterScore[0], currentCharacterScore[1], currentCharacterScore[2]};

    const int t = totalScore;
    const int a = randomPart;
    // Total 15 with random part 6 gives b = 6 and c = 3, so the result is {6, 6, 3}.
    int b = t / 2 - 1;  // integer division rounds toward zero
    const int c = t - a - b;
    int d = 0;
    int e = 0;
    if (c < 10) {
        e = c;
        d = a;
    } else {
        e = 9;
        d = t - b - 9;
    }
    if (d >= 10) {
        b = (b + d - 9 >= 9) ? 9 : b + d - 9;
        d = 9;
    }
    if (e < 0) {
        e = 0;
        if (b >= 2)
            --b;
        else
            --d;
    }
    int f = d;
    // Small totals need this cut: total 2 with random part 7 arrives with d = 6 and leaves with
    // {2, 0, 0}.
    if (b + e + d > t) f = t - e - b;
    return {f, b, e};
}

std::array<int, 3> SplitSignValues(const std::vector<int>& currentCharacterScore, int totalScore) {
    // Draw only when the rule needs it, so a three-pick character leaves the generator alone.
    if (currentCharacterScore.size() == 3) return SplitSignValues(currentCharacterScore, totalScore, 0);
    return SplitSignValues(currentCharacterScore, totalScore, engine::Random::Range(5, 8));
}
