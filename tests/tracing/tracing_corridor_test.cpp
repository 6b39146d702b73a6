// Letters made by the letter builder on the small tracing screen: the corridor a finger may wander
// in, a fast arc, a finger shifted into s's lower bowl, a stroke that ends under another's paint,
// and where the numbers sit.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "tracing/letter_builder.h"
#include "tracing/letter_library.h"
#include "tracing/stroke_line.h"
#include "engine/ui/canvas.h"
#include "tracing_fixture.h"

using namespace tracing_test;

namespace {

// Canvas units a letter unit, as on the real screen: capitals 800 units tall.
constexpr float kScale = 8;

constexpr const char* kLetters = R"(set huruf Test
guides 100 50 0 -32
stroke-width 14
letter l 14
line 1 2   7 93   7 7
letter c 80
arc  1 2   40 50   33   30 300 ccw
letter p 60     # a stem, then a bar that ends in the stem's middle
line 1 2   7 93   7 7
line 3 4   50 50   7 50
letter t 48     # a stem with a foot whose radius is one stroke width
line 1 2   20 75.5   20 20
arc  2 3   34 20   14   180 120 ccw
letter s 51.9   # two small bowls, the second on from the first
arc  1 2   20 44   13   40 253.821 ccw
arc  2 3   30.905 19.3   14   113.821 263.821 cw
)";

struct Built : TracingFixture, ::testing::Test {
    Built() {
        Register("Built", [] { BuildLettersScene(kLetters, kScale); });
        engine.SetScreenSize(1920, 1080);
    }

    void OpenLetter(int id) { Open(id, "Built"); }

    // `count` points along stroke `i`'s centre line, moved sideways (left of the way) by `off`.
    std::vector<Vector2> Along(int i, int count, float off = 0, float upTo = 1) {
        std::vector<Vector2> line = stroke(i).GetComponent<app::StrokeLine>()->CentreLinePoints(201);
        std::vector<Vector2> out;
        for (int k = 0; k < count; ++k) {
            std::size_t at = static_cast<std::size_t>(std::lround(upTo * 200 * k / std::max(1, count - 1)));
            Vector2 d = line[std::min<std::size_t>(at + 1, 200)] - line[at == 0 ? 0 : at - 1];
            d = d.normalized();
            out.push_back(line[at] + Vector2{-d.y, d.x} * off);
        }
        return out;
    }
    float Width() { return kScale * 14; }
    float Reach(int i) { return app::CorridorReach(stroke(i).GetComponent<app::StrokeLine>()->stroke, Width()); }
};

TEST_F(Built, AFingerInsideTheCorridorFillsAndOneJustOutsideDrainsWithTheWrongSound) {
    struct Case {
        int letter;
        float reach;  // of the corridor, the side of the line the finger keeps to
        bool fills;
    } cases[] = {
        {0, 0.97f, true}, {0, -0.97f, true}, {0, 1.06f, false}, {0, -1.06f, false},
        {1, 0.97f, true}, {1, -0.60f, true}, {1, 1.06f, false},
    };
    for (const Case& c : cases) {
        OpenLetter(c.letter);
        SCOPED_TRACE(testing::Message() << "letter " << c.letter << " at " << c.reach << " of the corridor");
        const float off = c.reach * Reach(0);
        std::vector<Vector2> way = Along(0, 60, off, 0.5f);
        // Pressed on the line at the start, then off to the side along the first half.
        Press(Along(0, 1).front());
        for (Vector2 p : way) Move(p);
        if (c.fills) {
            EXPECT_EQ(game().path.get(), &stroke(0));
            EXPECT_GT(fill(0), 0.3f);
            EXPECT_TRUE(OneShots().empty());
        } else {
            EXPECT_EQ(game().path.get(), nullptr);
            EXPECT_EQ(OneShots(), (std::vector<std::string>{"wrong"}));
            platform.Seconds(Path::kDrainSeconds + 0.1f);
            EXPECT_EQ(fill(0), 0);
        }
        Release();
    }
}

TEST_F(Built, StartRingsTakeAFingerAsFarOffAsTheCorridor) {
    for (int letter : {0, 1}) {
        OpenLetter(letter);
        const Vector2 start = Along(0, 1).front();
        Press(start + Vector2{0.95f * Reach(0), 0});
        EXPECT_EQ(game().path.get(), &stroke(0)) << "letter " << letter;
        Release();
    }
}

TEST_F(Built, AFastArcIsFollowedAlongTheWayItWent) {
    struct Case {
        int frames;
        float upTo;
        bool done;
    } cases[] = {{3, 1, true}, {5, 1, true}, {3, 0.6f, false}};
    for (const Case& c : cases) {
        OpenLetter(1);
        std::vector<Vector2> way = Along(0, c.frames + 1, 0, c.upTo);
        Press(way.front());
        for (std::size_t k = 1; k < way.size(); ++k) Move(way[k]);
        EXPECT_EQ(stroke(0).completed, c.done) << c.frames << " frames to " << c.upTo;
        Release();
    }
}

TEST_F(Built, APressThenMovesInOneFrameAreReadInOrder) {
    OpenLetter(0);
    std::vector<Vector2> way = Along(0, 8);
    // A slow frame: the finger went down at the start and got to the end before it was read. The
    // press is read where it happened, the way there in the frame after it.
    platform.PointerDown(Screen(way.front()));
    for (Vector2 p : way) platform.PointerMove(Screen(p));
    platform.Frames(2);
    EXPECT_TRUE(stroke(0).completed);
}

TEST_F(Built, AStrokeEndingUnderAnotherStrokesPaintIsDoneAtItsEdge) {
    struct Case {
        float stopBeforeCentre;  // stroke widths short of the bar's end, in the stem's middle
        bool done;
    } cases[] = {{0.5f, true}, {0.8f, true}, {1.4f, false}};
    for (const Case& c : cases) {
        OpenLetter(2);
        std::vector<Vector2> stem = Along(0, 40);
        Press(stem.front());
        for (Vector2 p : stem) Move(p);
        Release();
        ASSERT_TRUE(stroke(0).completed);
        const auto& bar = stroke(1).GetComponent<app::StrokeLine>()->stroke;
        const float length = bar.Length() * kScale;
        std::vector<Vector2> way = Along(1, 40, 0, 1 - c.stopBeforeCentre * Width() / length);
        Press(way.front());
        for (Vector2 p : way) Move(p);
        EXPECT_EQ(stroke(1).completed, c.done) << c.stopBeforeCentre << " widths short";
        Release();
    }
}

// Every letter shipped: the numbers of strokes that start at one place sit side by side.
TEST_F(Built, AFingerBesideASmallArcIsFollowedRoundEvenPastItsCentre) {
    // The foot (radius 112) has a corridor reaching past its centre: a finger shifted inwards by
    // more than the radius goes round the other side of the centre, mirrored, and still traces it.
    // One that passes within an eighth of a stroke width of the centre only circles the middle.
    struct Case {
        float off;  // canvas units left of the way (inwards on the foot)
        bool done;
    } cases[] = {{0, true}, {60, true}, {100, false}, {125, false}, {150, true}, {-110, true}, {-200, false}};
    for (const Case& c : cases) {
        OpenLetter(3);
        SCOPED_TRACE(testing::Message() << c.off << " units beside");
        Press(Along(0, 1).front());
        for (Vector2 p : Along(0, 40)) Move(p);
        ASSERT_TRUE(stroke(0).completed);
        for (Vector2 p : Along(1, 40, c.off)) Move(p);
        EXPECT_EQ(stroke(1).completed, c.done);
        Release();
    }
}

TEST_F(Built, AFingerShiftedIntoTheLowerBowlOfSGoesOnRoundItFromItsStart) {
    // Shifted right of the way, the finger runs outside the upper bowl and inside the lower one
    // (radius 112): at the turn it comes on behind the lower bowl's start, and by 120 units it goes
    // round past the lower bowl's centre. Within an eighth of a stroke width of the centre (100 to
    // 120 units) it only circles the middle and traces nothing.
    struct Case {
        float off;  // canvas units left of the way
        bool done;
    } cases[] = {{0, true}, {60, true}, {-60, true}, {-100, false}, {-112, false}, {-120, false}, {-140, true}};
    for (const Case& c : cases) {
        OpenLetter(4);
        SCOPED_TRACE(testing::Message() << c.off << " units left of the way");
        Press(Along(0, 1, c.off).front());
        for (Vector2 p : Along(0, 60, c.off)) Move(p);
        ASSERT_TRUE(stroke(0).completed);
        for (Vector2 p : Along(1, 60, c.off)) Move(p);
        EXPECT_EQ(stroke(1).completed, c.done);
        Release();
    }
}

TEST_F(Built, AStraightSwipeThroughASmallArcsCentreDoesNotTraceIt) {
    OpenLetter(3);
    Press(Along(0, 1).front());
    for (Vector2 p : Along(0, 40)) Move(p);
    ASSERT_TRUE(stroke(0).completed);
    // From the foot's start straight through its centre and on as far again.
    const Vector2 start = Along(1, 1).front();
    const Vector2 centre = stroke(1).transform().position();
    for (int k = 1; k <= 40; ++k) Move(start + (centre - start) * (k / 20.0f));
    EXPECT_FALSE(stroke(1).completed);
    EXPECT_LT(fill(1), 0.1f);
    Release();
}

TEST(BuiltLetters, NoTwoStrokeNumbersOverlap) {
    engine::Engine engine;
    for (const char* file : {app::kCapitalLetters, app::kSmallLetters}) {
        const app::LetterSet& set = app::LetterSetFile(file);
        for (const app::Letter& letter : set.letters) {
            GameObject& root = Instantiate(app::LetterTemplate(letter, set, kScale));
            std::vector<std::array<Vector3, 4>> badges;
            for (auto* rect : root.GetComponentsInChildren<RectTransform>(true))
                if (rect->gameObject().name == "Number") {
                    badges.emplace_back();
                    rect->GetWorldCorners(badges.back());
                }
            for (std::size_t a = 0; a < badges.size(); ++a)
                for (std::size_t b = a + 1; b < badges.size(); ++b) {
                    auto lo = [](const std::array<Vector3, 4>& r) { return Vector2{std::min(r[0].x, r[2].x), std::min(r[0].y, r[2].y)}; };
                    auto hi = [](const std::array<Vector3, 4>& r) { return Vector2{std::max(r[0].x, r[2].x), std::max(r[0].y, r[2].y)}; };
                    const bool apart = hi(badges[a]).x <= lo(badges[b]).x || hi(badges[b]).x <= lo(badges[a]).x ||
                                       hi(badges[a]).y <= lo(badges[b]).y || hi(badges[b]).y <= lo(badges[a]).y;
                    EXPECT_TRUE(apart) << letter.title << ": numbers " << a + 1 << " and " << b + 1;
                }
            Destroy(root);
        }
    }
}

// A stroke's number is never hidden under a start ring, its own or another's, even while both
// pulse at their largest.
TEST(BuiltLetters, NoNumberLiesUnderAStartRing) {
    engine::Engine engine;
    for (const char* file : {app::kCapitalLetters, app::kSmallLetters}) {
        const app::LetterSet& set = app::LetterSetFile(file);
        for (const app::Letter& letter : set.letters) {
            GameObject& root = Instantiate(app::LetterTemplate(letter, set, kScale));
            struct Disc {
                Vector2 centre;
                float radius;
                std::string stroke;
            };
            std::vector<Disc> numbers, rings;
            for (auto* rect : root.GetComponentsInChildren<RectTransform>(true)) {
                const std::string& name = rect->gameObject().name;
                if (name != "Number" && name != "StartRing") continue;
                // A ring out of sight is scaled to nothing: its size is the one it shows at.
                std::array<Vector3, 4> c;
                rect->GetWorldCorners(c);
                const Disc d{(Vector2{c[0].x, c[0].y} + Vector2{c[2].x, c[2].y}) * 0.5f, 0.5f * rect->sizeDelta.x,
                             rect->transform().parent()->parent()->gameObject().name};
                (name == "Number" ? numbers : rings).push_back(d);
            }
            for (const Disc& n : numbers)
                for (const Disc& r : rings)
                    EXPECT_GE(Vector2::Distance(n.centre, r.centre), 1.18f * (n.radius + r.radius))
                        << letter.title << ": the number of " << n.stroke << " under the ring of " << r.stroke;
            Destroy(root);
        }
    }
}

}  // namespace
