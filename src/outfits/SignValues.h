#pragma once
// The three numbers the judges hold up for one character, before the plus one of the signs.
#include <array>
#include <vector>

// With exactly three scored picks the signs repeat them; otherwise the total is split into
// three values by a fixed rule whose first part `randomPart` (5..7) is drawn by the caller.
// For totals 2..21 the values lie in 0..9 and add up to the total.
std::array<int, 3> SplitSignValues(const std::vector<int>& currentCharacterScore, int totalScore, int randomPart);

// The same, drawing the random part uniformly from 5 to 7.
std::array<int, 3> SplitSignValues(const std::vector<int>& currentCharacterScore, int totalScore);
