// Every letter of both tracing screens, traced as a child would along its strokes: in order it
// finishes with three stars, saved colours and the next letter open; a skipped stroke, a stroke
// traced from its end, or a finger two stroke widths off the line does not count.
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>

#include "tracing/common_util.h"
#include "tracing/data_manager.h"
#include "tracing/pencil.h"
#include "tracing_play_fixture.h"

namespace {

using Vector2 = engine::Vector2;

// Traces the 26 letters of both tracing screens with a simulated finger and checks what the game
// accepts, rejects and saves. Each SetCase pairs a scene with the word its saved keys use.
// TracingLetters adds GoToLetter, which brings up a letter without finishing the ones before, and
// TraceFirst, which completes the strokes ahead of the one under test. The tests that try wrong
// moves call Restart before each attempt, then TraceFirst where an earlier stroke has to be done,
// and only then put the finger down.
struct SetCase {
    const char* scene;
    const char* jenis;
};
const SetCase kSets[] = {{"MenulisHurufBesar", "huruf"}, {"MenulisHurufKecil", "angka"}};
// GoogleTest finds this by argument type when it prints a parameter, so it has to stay in the
// namespace of SetCase. Without it a failure would show the struct's raw bytes.
void PrintTo(const SetCase& c, std::ostream* os) { *os << c.scene; }

class TracingLetters : public TracingPlay, public ::testing::TestWithParam<SetCase> {
protected:
    // Shows letter `id` whatever is saved: every letter open, then one step from a neighbour.
    void GoToLetter(int id) {
        for (int i = 0; i < 26; ++i) DataManager::SaveShapeLockedStatus(i, false);
        // Letter 0 has no lower neighbour, so it is reached backwards from 1; letter 5 is reached
        // by selecting 4 and stepping forward.
        if (id == 0) {
            ShapesManager::Shape::selectedShapeID() = 1;
            game().PreviousShape();
        } else {
            ShapesManager::Shape::selectedShapeID() = id - 1;
            game().NextShape();
        }
        platform.Frames(3);
    }

    // Traces the first `count` strokes in order, lifting after the last of them.
    void TraceFirst(std::size_t count) {
        // A count of 0 traces nothing, which is what the tests need for a letter's first stroke. A
        // failed assertion here ends only this helper, not the test that called it.
        std::vector<Path*> strokes = Strokes();
        for (std::size_t k = 0; k < count; ++k) {
            TraceStroke(*strokes[k]);
            ASSERT_TRUE(strokes[k]->completed) << strokes[k]->gameObject().name;
        }
    }

    std::string Letter() { return shape() ? shape()->gameObject().name : "<none>"; }
    // Builds the key for the letter on screen now: with "huruf" and letter 0, Key("-Stars") is
    // "Shape-huruf0-Stars". A key for another letter has to be put together by hand, as the lock
    // check does.
    std::string Key(const std::string& tail) { return "Shape-" + std::string(GetParam().jenis) + std::to_string(LetterID()) + tail; }
};

TEST_P(TracingLetters, InOrderEveryLetterFinishesWithThreeStarsItsColoursAndTheNextLetterOpen) {
    Open(GetParam().scene);
    ASSERT_EQ(Jenis(), GetParam().jenis);
    ASSERT_EQ(ShapesManager::instance()->shapes.size(), 26u);
    auto began = std::chrono::steady_clock::now();
    // Goes on through the Next button and not GoToLetter, which would open all the letters itself
    // and leave the lock check with nothing to show.
    for (int id = 0; id < 26; ++id) {
        ASSERT_EQ(LetterID(), id);
        ASSERT_TRUE(shape());
        std::string why;
        int done = TraceLetter(&why);
        EXPECT_EQ(done, static_cast<int>(Strokes().size())) << Letter() << ": " << why;
        platform.Frames(2);
        ASSERT_TRUE(shape()->completed) << Letter();
        EXPECT_EQ(engine.prefs().GetInt(Key("-Stars")), 3) << Letter();
        for (Path* stroke : Strokes()) {
            // Colours are saved per stroke under its two end numbers, so a stroke from 1 to 2 of
            // letter 0 ends in "0-Path-1-2".
            const auto& data = stroke->GetComponent<app::StrokeLine>()->stroke;
            std::string key = Key("-Path-" + std::to_string(data.from) + "-" + std::to_string(data.to));
            EXPECT_TRUE(engine.prefs().HasKey(key)) << Letter() << " " << key;
            // The first pencil is current: every stroke keeps its colour.
            EXPECT_EQ(engine.prefs().GetString(key), CommonUtil::ColorToStringRGBA(game().currentPencil->value))
                << Letter() << " " << key;
        }
        if (id + 1 < 26) {
            EXPECT_EQ(engine.prefs().GetInt("Shape-" + std::string(GetParam().jenis) + std::to_string(id + 1) + "-isLocked"), 0)
                << Letter();
            ASSERT_TRUE(Tap("NextButton"));
            platform.Frames(3);
        }
    }
    // Printed for information only; no limit is set on the time.
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::cout << "[ figures  ] " << GetParam().scene << ": 26 letters traced in " << seconds << " s of wall time\n";
}

TEST_P(TracingLetters, SkippingAnyOneStrokeLeavesTheLetterUnfinished) {
    Open(GetParam().scene);
    for (int id = 0; id < 26; ++id) {
        GoToLetter(id);
        std::vector<Path*> strokes = Strokes();
        // Leaves out a different stroke each time, starting from a cleared letter. For a letter of
        // one stroke this means nothing is traced at all.
        for (std::size_t skip = 0; skip < strokes.size(); ++skip) {
            Restart();
            for (std::size_t k = 0; k < strokes.size(); ++k)
                if (k != skip) TraceStroke(*strokes[k]);
            platform.Frames(2);
            EXPECT_FALSE(shape()->completed) << Letter() << " without " << strokes[skip]->gameObject().name;
            // No letter is finished anywhere in this test, so the stars key must not exist, not
            // even as zero.
            EXPECT_EQ(engine.prefs().HasKey(Key("-Stars")), false) << Letter();
        }
    }
}

TEST_P(TracingLetters, AStrokeTracedFromItsEndDoesNotFinish) {
    Open(GetParam().scene);
    for (int id = 0; id < 26; ++id) {
        GoToLetter(id);
        std::vector<Path*> strokes = Strokes();
        for (std::size_t k = 0; k < strokes.size(); ++k) {
            // A Point stroke has no direction, so there is no backwards to try.
            if (strokes[k]->fillMethod == Path::FillMethod::Point) continue;
            Restart();
            // The strokes before k are completed first, so that a refusal is due to the direction
            // and not to the order.
            TraceFirst(k);
            std::vector<Vector2> steps = Steps(*strokes[k]);
            std::reverse(steps.begin(), steps.end());
            Press(steps.front());
            Follow(steps);
            EXPECT_FALSE(strokes[k]->completed) << Letter() << " " << strokes[k]->gameObject().name << " backwards";
            Release();
        }
    }
}

TEST_P(TracingLetters, AFingerTwoStrokeWidthsOffTheLineDrainsTheStroke) {
    Open(GetParam().scene);
    int tried = 0, untried = 0;
    for (int id = 0; id < 26; ++id) {
        GoToLetter(id);
        std::vector<Path*> strokes = Strokes();
        for (std::size_t k = 0; k < strokes.size(); ++k) {
            if (strokes[k]->fillMethod == Path::FillMethod::Point) continue;
            const float width = StrokeWidth(*strokes[k]);
            std::vector<Vector2> steps = Steps(*strokes[k]);
            // A place two widths from the line at about a third of the way, clear of every stroke.
            std::size_t at = 0;
            Vector2 off;
            // Looks in the middle half of the stroke: for 40 steps, 10 to 29. Zero in at means
            // nothing found yet, which works because the search starts at 1 or later for a stroke
            // of at least four steps; steps[i - 1] relies on that too.
            for (std::size_t i = steps.size() / 4; i < steps.size() * 3 / 4 && at == 0; ++i) {
                // The direction of the line at step i, taken from its neighbours on both sides.
                Vector2 d = (steps[std::min(i + 1, steps.size() - 1)] - steps[i - 1]).normalized();
                for (float side : {1.0f, -1.0f}) {
                    // Turns the direction by a quarter circle and goes two widths out, first to
                    // one side and then the other. For a line along x and a width of 40, that is
                    // 80 above or below it. The limit of 1.7 widths, here 68, lets such a place
                    // count as clear of its own stroke.
                    Vector2 p = steps[i] + Vector2{-d.y, d.x} * (2 * width * side);
                    bool clear = true;
                    // Beyond every stroke's corridor, its own included (a small arc's reaches
                    // across its centre).
                    for (Path* other : strokes) clear = clear && DistanceToLine(p, *other) > 1.7f * width;
                    if (clear && at == 0) {
                        at = i;
                        off = p;
                    }
                }
            }
            // In a crowded letter both sides can be too near another stroke. Such a stroke is
            // counted and passed over.
            if (at == 0) {
                ++untried;
                continue;
            }
            ++tried;
            Restart();
            TraceFirst(k);
            Press(steps.front());
            // The + 1 includes step at itself, so the finger stands right beside the chosen place
            // before it leaves the line.
            Follow(std::vector<Vector2>(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(at) + 1));
            ASSERT_EQ(game().path.get(), strokes[k]) << Letter() << " " << strokes[k]->gameObject().name;
            float before = strokes[k]->FillImage()->fillAmount();
            // Forgets earlier sounds, so that "try_again" is counted for this one departure.
            audio().Clear();
            // Slides there in steps of a quarter width with the finger still down. The stroke has
            // to be dropped by the distance alone, as the finger lifts only after the checks.
            Glide(off, width * 0.25f);
            EXPECT_EQ(game().path.get(), nullptr) << Letter() << " " << strokes[k]->gameObject().name;
            EXPECT_EQ(audio().StartCount("try_again"), 1) << Letter() << " " << strokes[k]->gameObject().name;
            platform.Seconds(Path::kDrainSeconds + 0.1f);
            EXPECT_FALSE(strokes[k]->completed) << Letter();
            EXPECT_EQ(strokes[k]->FillImage()->fillAmount(), 0) << Letter() << " " << strokes[k]->gameObject().name
                                                                << " was at " << before;
            Release();
        }
    }
    std::cout << "[ figures  ] " << GetParam().scene << ": " << tried << " strokes drained off the line, " << untried
              << " without a clear place two widths off\n";
    // Keeps the test from passing on a few easy strokes: with 10 passed over, at least 31 must
    // have been tried.
    EXPECT_GT(tried, 3 * untried);
}

// Strokes that start together (A's legs at the apex, E's stem and top bar) overlap there: a finger
// that sets off along a later one has left the current stroke, so that stroke drains.
TEST_P(TracingLetters, SettingOffAlongAnotherStrokeFromTheSameStartDoesNotCountForTheCurrentOne) {
    Open(GetParam().scene);
    int tried = 0;
    for (int id = 0; id < 26; ++id) {
        GoToLetter(id);
        std::vector<Path*> strokes = Strokes();
        for (std::size_t k = 0; k < strokes.size(); ++k) {
            if (strokes[k]->fillMethod == Path::FillMethod::Point) continue;
            const float width = StrokeWidth(*strokes[k]);
            const std::vector<Vector2> own = Steps(*strokes[k]);
            // Only later strokes are tried, since the ones before k are already completed by
            // TraceFirst.
            for (std::size_t j = k + 1; j < strokes.size(); ++j) {
                const std::vector<Vector2> other = Steps(*strokes[j]);
                // Keeps pairs that start within one width of each other and whose second stroke
                // ends at least two widths away from the first. If it ended nearer, following it
                // could amount to tracing the current stroke.
                if (Vector2::Distance(other.front(), own.front()) > width ||
                    DistanceToLine(other.back(), *strokes[k]) < 2 * width)
                    continue;
                ++tried;
                Restart();
                TraceFirst(k);
                Press(own.front());
                ASSERT_EQ(game().path.get(), strokes[k]) << Letter() << " " << strokes[k]->gameObject().name;
                // Covers the short way between the two starts without lifting, so it stays one
                // touch that began on stroke k.
                Glide(other.front(), width * 0.25f);
                Follow(other);
                // Gives a late completion a chance to show before the check.
                platform.Frames(60);
                EXPECT_FALSE(strokes[k]->completed)
                    << Letter() << " " << strokes[k]->gameObject().name << " along " << strokes[j]->gameObject().name;
                Release();
            }
        }
    }
    // Fails if no pair of strokes met the conditions, as the loop would then have checked nothing.
    EXPECT_GT(tried, 0);
}

INSTANTIATE_TEST_SUITE_P(BothSets, TracingLetters, ::testing::ValuesIn(kSets),
                         [](const ::testing::TestParamInfo<SetCase>& info) { return std::string(info.param.jenis); });

}  // namespace
