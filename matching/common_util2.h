// Small helpers of the matching package: a list shuffle in passes and flag-number conversions.
#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/random.h"

class CommonUtil2 {
public:
    // The package's own generator, made on first use in this run and seeded once from the engine's
    // generator (clock-seeded in the app, seeded by tests).
    static engine::RandomSource& random();

    // Each pass draws every element at random into a new list, which then replaces the old one.
    template <typename T>
    static void Shuffle(std::vector<T>& listToShuffle, int numberOfTimesToShuffle) {
        std::vector<T> temp;
        if (numberOfTimesToShuffle <= 0) return;
        int passes = 0;
        while (passes < numberOfTimesToShuffle) {
            while (!listToShuffle.empty()) {
                int i = random().Range(0, static_cast<int>(listToShuffle.size()));
                temp.push_back(listToShuffle[static_cast<std::size_t>(i)]);
                listToShuffle.erase(listToShuffle.begin() + i);
            }
            listToShuffle.insert(listToShuffle.end(), temp.begin(), temp.end());
            temp.clear();
            ++passes;
        }
    }

    static int TrueFalseBoolToZeroOne(bool value) { return value ? 1 : 0; }
    static bool ZeroOneToTrueFalseBool(int value) { return value == 1; }
};
