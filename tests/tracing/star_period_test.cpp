// Star periods from a letter's strokes: small fixtures, then every shipped letter against a calm child.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "engine/core/all.h"
#include "tracing/letter_library.h"
#include "tracing/star_period.h"

namespace {

constexpr const char* kLetters = R"(set huruf Test
guides 100 50 0 -32
stroke-width 14
letter l 14
line 1 2   7 93   7 7
letter B 60
line 1 2   7 93   7 7
line 3 4   7 93   30 93
arc  4 5   30 71.5   21.5   90 180 cw
line 5 6   30 50   7 50
line 7 8   7 50   32 50
arc  8 9   32 28.5   21.5   90 180 cw
line 9 10  32 7   7 7
)";

TEST(StarPeriod, FollowsTheStrokesCountAndLength) {
    const app::LetterSet set = app::ParseLetterSet(kLetters, "test letters");
    ASSERT_EQ(set.letters.size(), 2u);
    struct Case {
        std::size_t letter;
        int seconds;  // 5 + 4 a stroke + 1 per ten stroke widths, rounded up
    } cases[] = {{0, 10}, {1, 36}};
    for (const Case& c : cases) EXPECT_EQ(app::StarsTimePeriod(set.letters[c.letter], set), c.seconds) << c.letter;
}

// A calm child: starts within 3 s, takes `perStroke` seconds a stroke and a second between two.
TEST(StarPeriod, ACalmChildEarnsThreeStarsAt3SecondsAStrokeAndTwoAt5OnEveryLetter) {
    engine::Engine engine;  // the letter files are read through it
    for (const char* file : {app::kCapitalLetters, app::kSmallLetters}) {
        const app::LetterSet& set = app::LetterSetFile(file);
        std::string periods;
        for (const app::Letter& letter : set.letters) {
            const int period = app::StarsTimePeriod(letter, set);
            const auto n = static_cast<float>(letter.strokes.size());
            auto time = [&](float perStroke) { return 3 + perStroke * n + (n - 1); };
            EXPECT_LE(time(3), period) << letter.title;
            EXPECT_LE(time(5), 2 * period) << letter.title;
            periods += letter.title + " " + std::to_string(period) + "  ";
        }
        std::cout << "[ figures  ] " << periods << "\n";
    }
}

}  // namespace
