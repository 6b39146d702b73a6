// Where a level of the matching game reads its letters in the question order.
#pragma once

class Root;

namespace matching {

inline constexpr int kPairsPerLevel = 3;
inline constexpr int kLevels = 10;
inline constexpr int kLetters = 26;

// The order entry that starts this level's window of letters: entry 3 x tingkat - 3. A missing or
// short order (a screen opened on its own) is replaced by 1..30 in order, with a warning; a
// level outside 1..10 reads the nearest one.
int FirstLabelIndex(Root& root);

// The label (0 for "A  a" .. 25 for "Z  z") of card `no` (0..2) of this level. The game's 30 cards
// take the letters in the order's sequence of its entries 1..26 (entry v is label v, 26 is "A  a",
// as the window of a plain order 1, 2, 3, ... reads them), so no letter comes twice until
// all 26 have been shown; the last four cards (in levels 9 and 10) bring back the game's first four
// letters, never twice in one level. An order without 26 letters falls back to the window of
// three labels from FirstLabelIndex.
int CardLabelIndex(Root& root, int no);

}  // namespace matching
