// Where a level of the matching game reads its letters in the question order.
#pragma once

class Root;

namespace matching {

inline constexpr int kPairsPerLevel = 3;
inline constexpr int kLevels = 10;

// The order entry that starts this level's window of letters: entry 3 x tingkat - 3. A missing or
// short order (a screen opened on its own) is replaced by 1..30 in order, with a warning; a
// level outside 1..10 reads the nearest one.
int FirstLabelIndex(Root& root);

}  // namespace matching
