// How the tracing screen meets a small hand: a lift and a press again near the paint's front, small
// circles round an arc's centre, a stroke under earlier paint at any speed, the soft try-again
// sound with the hand at the wanted start, help after two tries, and a replay during the bounce.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics2d/circle_collider2d.h"
#include "engine/ui/canvas.h"
#include "tracing/letter_builder.h"
#include "tracing/letter_library.h"
#include "tracing/stroke_body.h"
#include "tracing/stroke_line.h"
#include "tracing_fixture.h"

using namespace tracing_test;

namespace {

// With the set's stroke-width of 14 this makes a stroke 112 canvas units wide, which is what
// Width() returns.
constexpr float kScale = 8;  // canvas units a letter unit

// The order of the letters gives the ids passed to OpenLetter: l is 0, c is 1, B is 2 and D, here
// a lone bowl, is 3. Strokes are indexed the same way from 0, so in B stroke 3 is the middle bar
// drawn leftwards to 7 51 and stroke 4 runs back to the right over the same bar. Moving a letter
// or a stroke changes what the tests below trace.
constexpr const char* kLetters = R"(set huruf Test
guides 100 50 0 -32
stroke-width 14
letter l 14
line 1 2   7 93   7 7
letter c 80
arc  1 2   40 50   33   30 300 ccw
letter B 66
line 1 2   7 93   7 7
line 3 4   7 93   33 93
arc  4 5   33 72   21   90 180 cw
line 5 6   33 51   7 51
line 7 8   7 51   37 51
arc  8 9   37 29   22   90 180 cw
line 9 10  37 7   7 7
letter D 40
arc  1 2   7 72   21   90 180 cw
)";

// Builds the letters above into a real scene and drives it with a finger. The helpers turn shares
// of a stroke's length into canvas points, so tests can speak of "70 % of the way" or "two widths
// ahead" for lines and arcs alike.
struct Forgiving : TracingFixture, ::testing::Test {
    Forgiving() {
        // The clip is named "try again" because TryAgains() picks the sound out of the one-shots
        // by that text; the two have to stay equal.
        Register("Built", [] {
            BuildLettersScene(kLetters, kScale, [](GameManager& game) { game.tryAgainSFX = Clip("try again"); });
        });
        engine.SetScreenSize(1920, 1080);
    }

    void OpenLetter(int id) { Open(id, "Built"); }
    // `count` points along stroke `i`'s centre line from `from` to `upTo` of its length.
    std::vector<Vector2> Along(int i, int count, float from = 0, float upTo = 1) {
        // 401 points make 400 equal steps, so a share t falls on index t * 400, for example 0.5 on
        // point 200. Shares have to stay within 0 to 1, since the index is not clamped.
        std::vector<Vector2> line = stroke(i).GetComponent<app::StrokeLine>()->CentreLinePoints(401);
        std::vector<Vector2> out;
        for (int k = 0; k < count; ++k) {
            // The max keeps a single point from dividing by zero; with a count of 1 the result is
            // just the point at `from`.
            float t = from + (upTo - from) * static_cast<float>(k) / static_cast<float>(std::max(1, count - 1));
            out.push_back(line[static_cast<std::size_t>(std::lround(t * 400))]);
        }
        return out;
    }
    Vector2 At(int i, float t) { return Along(i, 2, t, t)[0]; }
    float Length(int i) { return stroke(i).GetComponent<app::StrokeLine>()->stroke.Length() * kScale; }
    float Width() { return kScale * 14; }
    // The hint hand's animator is on the current stroke's hint now.
    bool HintOn(int i) {
        return AnimatorOf(letter().gameObject().name).GetBool(letter().HintParameter(stroke(i)));
    }
    // Returns the matches rather than a flag, so a test can tell one sound from two and is not
    // disturbed by other one-shots.
    std::vector<std::string> TryAgains() {
        std::vector<std::string> out;
        for (const std::string& s : OneShots())
            if (s == "try again") out.push_back(s);
        return out;
    }
};

// Traces part of a stroke, lifts, waits and presses again. A press in time and near the front
// takes the stroke up again and can finish it; a late or distant one grabs nothing, and the paint
// runs out.
TEST_F(Forgiving, ALiftedStrokeGoesOnFromAPressNearItsFrontWithinItsWait) {
    struct Case {
        const char* name;
        int letter;       // l (a line) or c (an arc)
        float lift;       // share of the stroke traced before the lift
        float offWidths;  // where the press comes again, stroke widths ahead of the lift point
        float wait;       // seconds between the lift and the press
        bool goesOn;
    } cases[] = {
        {"at the lift point", 0, 0.5f, 0, 0.3f, true},
        {"a width behind", 0, 0.5f, -0.9f, 0.3f, true},
        {"a width ahead", 0, 0.5f, 0.9f, 0.3f, true},
        {"at 30 % after 2.4 s", 0, 0.3f, 0, 2.4f, true},
        {"after 2.6 s", 0, 0.5f, 0, 2.6f, false},
        {"two widths ahead", 0, 0.5f, 2.2f, 0.3f, false},
        {"two widths behind", 0, 0.7f, -2.2f, 0.3f, false},
        {"on the arc at 70 %", 1, 0.7f, 0, 1.5f, true},
        {"on the arc a width behind", 1, 0.5f, -0.9f, 0.3f, true},
        {"on the arc two widths ahead", 1, 0.3f, 2.2f, 0.3f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenLetter(c.letter);
        std::vector<Vector2> way = Along(0, 40, 0, c.lift);
        Press(way.front());
        for (Vector2 p : way) Move(p);
        Release();
        // Without real paint before the lift, the refusals below would hold for the wrong reason.
        ASSERT_GT(fill(0), 0.2f);
        platform.Seconds(c.wait);
        // Turns widths into a share of the length. The l is 86 * 8 = 688 units long, so 0.9 widths
        // are about 101 units or 0.15, and a lift at 0.5 is pressed again near 0.65. The longer
        // arc gives a smaller share for the same distance.
        const float t = c.lift + c.offWidths * Width() / Length(0);
        Press(At(0, t));
        if (c.goesOn) {
            EXPECT_EQ(game().path.get(), &stroke(0));
            // The trace goes on from the new press, not from the lift point, so a press ahead has
            // to count as having covered the gap.
            for (Vector2 p : Along(0, 40, t, 1)) Move(p);
            EXPECT_TRUE(stroke(0).completed);
            EXPECT_TRUE(TryAgains().empty());
        } else {
            EXPECT_EQ(game().path.get(), nullptr);
            // Longer than the 2.5 seconds a drain takes, so the paint is gone whatever the wait
            // before the press was. The finger stays down meanwhile.
            platform.Seconds(2.6f);
            EXPECT_EQ(fill(0), 0);
            EXPECT_FALSE(stroke(0).completed);
        }
        Release();
    }
}

// Brackets the threshold from both sides, on a line and on an arc. The flag is read before the
// finger lifts, so completion has to come from the moves themselves.
TEST_F(Forgiving, AStrokeIsDoneAtNineTenthsAndNotBefore) {
    struct Case {
        int letter;
        float upTo;
        bool done;
    } cases[] = {{0, 0.93f, true}, {0, 0.85f, false}, {1, 0.93f, true}, {1, 0.85f, false}};
    for (const Case& c : cases) {
        OpenLetter(c.letter);
        std::vector<Vector2> way = Along(0, 60, 0, c.upTo);
        Press(way.front());
        for (Vector2 p : way) Move(p);
        EXPECT_EQ(stroke(0).completed, c.done) << c.letter << " to " << c.upTo;
        Release();
    }
}

// The whole stroke drawn a stroke width off its line, or stopped a little short, is done; what
// counts is following it in order most of its way and ending near its end.
TEST_F(Forgiving, AStrokeTracedAWidthBesideItsLineOrALittleShortIsDone) {
    struct Case {
        const char* name;
        int letter;
        // The y axis points up and the l is drawn downwards, so {0, 1} puts its whole way behind
        // the start and {0, -1} carries it past the end.
        Vector2 by;  // stroke widths the whole way is moved
        float upTo;  // share of the line followed
        bool done;
    } cases[] = {
        {"l a width left", 0, {-1, 0}, 1, true},
        {"l a width right", 0, {1, 0}, 1, true},
        {"l a width back before its start", 0, {0, 1}, 1, true},
        {"l a width on past its end", 0, {0, -1}, 1, true},
        {"l stopped 7.5 % short", 0, {0, 0}, 0.925f, true},
        {"l a width back and stopped 15 % short", 0, {0, 1}, 0.85f, false},
        {"c a width left", 1, {-1, 0}, 1, true},
        {"c a width right", 1, {1, 0}, 1, true},
        {"c a width up", 1, {0, 1}, 1, true},
        {"c a width down", 1, {0, -1}, 1, true},
        {"c stopped 7.5 % short", 1, {0, 0}, 0.925f, true},
        {"c a width down and stopped a quarter short", 1, {0, -1}, 0.75f, false},
        {"a bowl a width right", 3, {1, 0}, 1, true},
        {"a bowl a width left", 3, {-1, 0}, 1, true},
        {"a bowl a width right and stopped a third short", 3, {1, 0}, 0.67f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenLetter(c.letter);
        std::vector<Vector2> way = Along(0, 80, 0, c.upTo);
        // Both ends shift with the rest. For the l moved a width back and stopped at 0.85, the
        // last point lies level with about 0.85 - 112 / 688 = 0.69 of the line, too far from the
        // end to count.
        for (Vector2& p : way) p = p + c.by * Width();
        Press(way.front());
        ASSERT_EQ(game().path.get(), &stroke(0)) << "grabbed at its start ring";
        for (Vector2 p : way) Move(p);
        EXPECT_EQ(stroke(0).completed, c.done);
        Release();
    }
}

TEST_F(Forgiving, SmallCirclesRoundAnArcsCentreTurnNothing) {
    // Canvas units, tiny beside the arc's own radius of 33 * 8 = 264. Near the centre a small
    // movement sweeps a large angle, so progress measured by angle alone would run round here.
    for (float radius : {4.0f, 8.0f, 12.0f}) {
        OpenLetter(1);
        // The arc's object sits at the centre of its circle, so its position serves as the middle
        // to circle round.
        const Vector3 centre = stroke(0).transform().position();
        // Pressed on the start ring's inner edge, then round and round the middle, anticlockwise.
        const Vector2 start = Along(0, 1)[0];
        Press(start);
        // Slides inwards in 40 small steps instead of jumping, ending where the first circle
        // begins at angle 0.
        for (int k = 0; k <= 40; ++k) Move(Vector2::Lerp(start, {centre.x + radius, centre.y}, k / 40.0f));
        // 360 steps of 5 degrees are five full turns, in the same direction as the c itself is
        // drawn.
        for (int k = 0; k <= 360; ++k) {
            const float a = static_cast<float>(k) * 5 * Mathf::Deg2Rad;
            Move({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
        }
        EXPECT_FALSE(stroke(0).completed) << radius;
        // Some paint is allowed, because the slide inwards starts on the stroke.
        EXPECT_LT(fill(0), 0.2f) << radius;
        Release();
    }
}

TEST_F(Forgiving, BsLeadInUnderTheMiddleBarsPaintIsAskedForAtAnySpeed) {
    // Half a second gives 31 points a stroke and 2.7 seconds gives 163, so the same way is traced
    // in coarse and in fine steps.
    for (float seconds : {0.5f, 2.7f}) {
        SCOPED_TRACE(testing::Message() << seconds << " s a stroke");
        OpenLetter(2);
        const int frames = static_cast<int>(seconds * 60);
        bool held = false;
        for (int i = 0; i < 4; ++i) {
            std::vector<Vector2> way = Along(i, frames + 1);
            // When the game has already passed the finger on to this stroke, it stays down;
            // otherwise it lifts and presses at the stroke's start. Pressing afresh each time
            // would hide a handover that gives away the next stroke.
            if (!held || game().path.get() != &stroke(i)) {
                if (held) Release();
                Press(way.front());
                held = true;
            }
            for (Vector2 p : way) Move(p);
            ASSERT_TRUE(stroke(i).completed) << i;
        }
        // The finger rests at the left end of the middle bar, which is also where stroke 4 starts,
        // with finished paint all along its way. Resting there must not complete it.
        platform.Frames(10);
        EXPECT_FALSE(stroke(4).completed) << "the lead-in was given without being traced";
        Release();
        std::vector<Vector2> way = Along(4, frames + 1);
        Press(way.front());
        for (Vector2 p : way) Move(p);
        EXPECT_TRUE(stroke(4).completed);
        Release();
    }
}

// `why` both selects the gesture and is the reason the game has to report, so a new case needs a
// branch in the switch below.
TEST_F(Forgiving, EveryStrokeNotTakenPlaysTheSoftSoundAndShowsTheHandAtTheWantedStart) {
    using Rejection = GameManager::Rejection;
    struct Case {
        const char* name;
        Rejection why;
    } cases[] = {{"left the corridor", Rejection::LeftCorridor},
                 {"lifted and left", Rejection::Lifted},
                 {"pressed in the middle", Rejection::WrongStart},
                 {"pressed at the end", Rejection::Backwards}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenLetter(2);
        // The first stroke is finished so that stroke 1 is the wanted one and a done stroke exists
        // to be pressed by mistake.
        Press(Along(0, 1)[0]);
        for (Vector2 p : Along(0, 40)) Move(p);
        Release();
        ASSERT_TRUE(stroke(0).completed);
        platform.Seconds(0.2f);
        // Drops the sounds of the completed stroke, so what is counted below comes from the
        // rejection.
        audio().Clear();
        switch (c.why) {
        case Rejection::LeftCorridor:
            Press(Along(1, 1)[0]);
            for (Vector2 p : Along(1, 10, 0, 0.5f)) Move(p);
            // Three widths straight below the middle of a horizontal bar, well off its line while
            // the finger is still down.
            Move(At(1, 0.5f) + Vector2{0, -3 * Width()});
            break;
        case Rejection::Lifted:
            Press(Along(1, 1)[0]);
            for (Vector2 p : Along(1, 10, 0, 0.5f)) Move(p);
            Release();
            EXPECT_TRUE(TryAgains().empty()) << "the paint waits first";
            // A lift is rejected when the paint has drained, not at the lift, so the wait has to
            // outlast the 2.5 seconds.
            platform.Seconds(2.6f);
            break;
        case Rejection::WrongStart: Press(At(0, 0.5f)); break;
        case Rejection::Backwards: Press(At(1, 1)); break;
        default: break;
        }
        EXPECT_EQ(game().lastRejection, c.why);
        EXPECT_EQ(TryAgains(), std::vector<std::string>{"try again"});
        EXPECT_EQ(audio().StartCount("wrong"), 0);
        EXPECT_TRUE(HintOn(1)) << "the hand goes to the wanted stroke at once";
        auto* badge = stroke(1).transform().Find("Numbers/Number");
        ASSERT_TRUE(badge);
        EXPECT_TRUE(badge->gameObject().activeSelf());
        EXPECT_TRUE(badge->gameObject().GetComponent<Animator>()->GetBool("Select")) << "its badge pulses";
        Release();
    }
}

TEST_F(Forgiving, AfterTwoTriesTheStrokeIsShownSlowlyAndItsCorridorIsWiderUntilItIsDone) {
    OpenLetter(2);
    auto radii = [&](int i) {
        std::vector<float> out;
        // Corridor circles are found through their owner. The vectors are compared item by item,
        // so this relies on the search returning the bodies in the same order at each call.
        for (StrokeBody* body : engine::FindObjectsOfType<StrokeBody>())
            if (body->owner.get() == &stroke(i)) out.push_back(body->gameObject().GetComponent<CircleCollider2D>()->radius);
        return out;
    };
    const std::vector<float> first = radii(0), second = radii(1);
    Animator& hints = AnimatorOf(letter().gameObject().name);
    // A press in the middle of the wanted stroke, not at its start, counts as one try; help begins
    // at the second.
    Press(At(0, 0.5f));
    Release();
    EXPECT_EQ(game().rejections(), 1);
    EXPECT_FALSE(game().helping());
    EXPECT_EQ(hints.speed, 1);
    Press(At(0, 0.6f));
    Release();
    EXPECT_EQ(game().rejections(), 2);
    EXPECT_TRUE(game().helping());
    EXPECT_LT(hints.speed, 0.5f) << "the hand walks the stroke slowly";
    EXPECT_TRUE(HintOn(0));
    for (std::size_t k = 0; k < first.size(); ++k) EXPECT_FLOAT_EQ(radii(0)[k], first[k] * 1.25f);
    EXPECT_EQ(radii(1), second) << "only the stroke that needed help";

    // A finger a little outside the usual corridor now traces it.
    const float off = 1.1f * app::CorridorReach(stroke(0).GetComponent<app::StrokeLine>()->stroke, Width());
    // The press is on the true start and the sideways shift follows with the moves. At 1.1 times
    // the usual reach the finger is outside the normal corridor but inside the one widened to
    // 1.25.
    Press(Along(0, 1)[0]);
    for (Vector2 p : Along(0, 60)) Move(p + Vector2{off, 0});
    EXPECT_TRUE(stroke(0).completed);
    Release();
    // Finishing the stroke ends the help completely: radii, hand speed and the count of tries all
    // return to their first values.
    EXPECT_FALSE(game().helping());
    EXPECT_EQ(radii(0), first);
    EXPECT_EQ(hints.speed, 1);
    EXPECT_EQ(game().rejections(), 0);
}

// Traced again during the completion bounce, the letter is left at exactly its own size.
TEST_F(Forgiving, AReplayDuringTheCompletionBounceKeepsTheLettersSize) {
    for (float after : {0.05f, 0.15f, 0.3f}) {
        OpenLetter(0);
        // Taken before tracing, while nothing scales the letter; a size read during the bounce
        // would be a passing one.
        const Vector3 size = letter().transform().localScale;
        std::vector<Vector2> way = Along(0, 30);
        Press(way.front());
        for (Vector2 p : way) Move(p);
        Release();
        ASSERT_TRUE(letter().completed);
        platform.Seconds(after);
        game().ResetShape();
        // Gives a bounce still running time to end, so a scale written after the reset would show
        // up in the exact comparison.
        platform.Seconds(1);
        EXPECT_EQ(letter().transform().localScale, size) << after << " s into the bounce";
    }
}

}  // namespace
