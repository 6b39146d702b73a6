// The level's first label index, tolerant of a missing question order.
#include "matching/matching_level.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "core/root.h"
#include "engine/core/debug.h"

namespace matching {

// Turns the level and a card's number into a label index from the shared question order in root.
// FirstLabelIndex clamps a level out of range for its own use and stores the order 1 to 30 in root
// when none covers the level. CardLabelIndex calls it first, since it then reads that order
// without checking it.
int FirstLabelIndex(Root& root) {
    int level = root.tingkat;
    if (level < 1 || level > kLevels) {
        engine::Debug::LogWarning("Matching: level " + std::to_string(level) + " is outside 1..10; reading the nearest");
        level = std::clamp(level, 1, kLevels);
    }
    const int position = level * kPairsPerLevel - kPairsPerLevel;
    if (!root.noAcakGambar || position >= static_cast<int>(root.noAcakGambar->size())) {
        engine::Debug::LogWarning("Matching: no question order covers level " + std::to_string(level) +
                                  "; using 1 to 30 in order");
        std::vector<int> order(30);
        std::iota(order.begin(), order.end(), 1);
        root.noAcakGambar = std::move(order);
    }
    return (*root.noAcakGambar)[static_cast<std::size_t>(position)];
}

int CardLabelIndex(Root& root, int no) {
    const int first = FirstLabelIndex(root);  // also mends a missing order and an odd level
    const int card = (std::clamp(root.tingkat, 1, kLevels) - 1) * kPairsPerLevel + std::clamp(no, 0, kPairsPerLevel - 1);
    // Keeps each letter's first appearance in question order; the remainder turns kLetters itself
    // into 0.
    std::vector<int> letters;
    for (int value : *root.noAcakGambar)
        if (value >= 1 && value <= kLetters && std::find(letters.begin(), letters.end(), value % kLetters) == letters.end())
            letters.push_back(value % kLetters);
    // An order that lacks some letter falls back to counting on from the level's first index.
    if (static_cast<int>(letters.size()) < kLetters) return first + no;
    // Repeats the sequence from its start until every card has an entry, so entry kLetters equals
    // entry 0.
    for (std::size_t i = 0; static_cast<int>(letters.size()) < kLevels * kPairsPerLevel; ++i) letters.push_back(letters[i]);
    return letters[static_cast<std::size_t>(card)];
}

}  // namespace matching
