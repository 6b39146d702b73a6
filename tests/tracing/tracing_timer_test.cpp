// Timer, time bar and stars, the completion dialog's star sequence and the star bursts.
#include <gtest/gtest.h>

#include "tracing/colors.h"
#include "tracing/stars_effect.h"
#include "tracing_fixture.h"

using namespace tracing_test;

namespace {

// Checks how elapsed seconds turn into a star rating, a bar fill and a bar colour, and how that
// rating then drives the completion dialog's animators and sounds. The tests start from a freshly
// opened letter 0 and feed times in directly through SetProgress, or run frames so that the timer
// feeds the bar itself. A dialog sequence needs SetProgress first, then Show, then the FadeStars
// coroutine, because the rating decides how many stars light and a closed dialog lights none. The
// last test stands apart from this chain and places a star burst under a parent object.
struct Stars : TracingFixture, ::testing::Test {
    Stars() { Open(0); }
    Progress& bar() { return *Progress::instance(); }
    Timer& timer() { return *game().timer; }
    WinDialog& dialog() { return *game().winDialog; }
    std::string StarPicture(int i) {
        auto& s = bar().levelStars[static_cast<std::size_t>(i)]->sprite;
        return s ? s->name : "";
    }
};

// A limit belongs to the better rating: 15 s still earns three stars and 15.01 s earns two. The
// fill is 1 - time / 45, three periods of 15 s, so 30 s leaves 1/3. Past the end, 60 s is held at
// 0. A negative time counts as the worst rating, yet its fill is held at 1.
TEST_F(Stars, BarAndRatingAtTheBoundaries) {
    struct Case {
        float time;
        StarsNumber stars;
        Color colour;
        float fill;
        const char* third;
        const char* second;
    } cases[] = {
        {0, StarsNumber::THREE, Colors::greenColor, 1, "star_on", "star_on"},
        {15, StarsNumber::THREE, Colors::greenColor, 2 / 3.0f, "star_on", "star_on"},
        {15.01f, StarsNumber::TWO, Colors::yellowColor, 1 - 15.01f / 45, "star_off", "star_on"},
        {30, StarsNumber::TWO, Colors::yellowColor, 1 / 3.0f, "star_off", "star_on"},
        {30.01f, StarsNumber::ONE, Colors::redColor, 1 - 30.01f / 45, "star_off", "star_off"},
        {45, StarsNumber::ONE, Colors::redColor, 0, "star_off", "star_off"},
        {60, StarsNumber::ONE, Colors::redColor, 0, "star_off", "star_off"},
        {-1, StarsNumber::ONE, Colors::redColor, 1, "star_off", "star_off"},
    };
    for (const Case& c : cases) {
        bar().SetProgress(0);  // all three lit again
        bar().SetProgress(c.time);
        EXPECT_EQ(bar().starsNumber, c.stars) << c.time;
        EXPECT_EQ(bar().progressImage->color, c.colour) << c.time;
        EXPECT_NEAR(bar().progressImage->fillAmount(), c.fill, 1e-5) << c.time;
        EXPECT_EQ(StarPicture(2), c.third) << c.time;
        EXPECT_EQ(StarPicture(1), c.second) << c.time;
        EXPECT_EQ(StarPicture(0), "star_on") << "a letter never earns fewer than one star";
    }
}

TEST_F(Stars, TheBarFollowsTheRecordsPeriodAndNeedsALetter) {
    // With the 15 s limit seen in the table above, 10.5 s would still earn three stars, so TWO
    // shows that the period is read from the record when the bar is set.
    ShapesManager::instance()->shapes[0].starsTimePeriod = 10;
    bar().SetProgress(10.5f);
    EXPECT_EQ(bar().starsNumber, StarsNumber::TWO);
    // The fill divides by three periods, so a period of 0 has to be handled apart from the formula
    // to give exactly 0.
    ShapesManager::instance()->shapes[0].starsTimePeriod = 0;
    bar().SetProgress(1);
    EXPECT_EQ(bar().progressImage->fillAmount(), 0) << "a period of 0 leaves an empty bar, not a broken one";

    // Puts the rating back to three stars, so that the 40 s call below, worth one star while a
    // letter exists, would show up as a change.
    ShapesManager::instance()->shapes[0].starsTimePeriod = 15;
    bar().SetProgress(1);
    // A running timer also drives the bar, so it is stopped before the frame below can alter the
    // rating.
    game().timer->Stop();
    Destroy(letter().gameObject());
    platform.Frames(1);
    bar().SetProgress(40);
    EXPECT_EQ(bar().starsNumber, StarsNumber::THREE) << "without a letter the bar does nothing";
}

TEST_F(Stars, TheTimerCountsStepsOfAHundredthAndDrivesTheBar) {
    // Steps of 0.01 s let the count land on each limit and pass it by the smallest amount one
    // frame later, 15.00 and then 15.01.
    platform.SetStep(0.01f);
    timer().Reset();
    // The tolerance is a hundredth of a step: a count of 14.99995 ends the loop instead of running
    // one frame too far, to about 15.01.
    auto runUntil = [&](float seconds) {
        while (timer().countedTime() < seconds - 1e-4f) platform.Frames(1);
    };
    runUntil(15);
    // This comparison is exact, so a count that had drifted slightly would end the loop but fail
    // here.
    EXPECT_EQ(timer().countedTime(), 15.0f);
    EXPECT_EQ(bar().starsNumber, StarsNumber::THREE);
    EXPECT_EQ(GameObject::Find("Time")->GetComponent<Text>()->text, "15");
    platform.Frames(1);
    EXPECT_EQ(bar().starsNumber, StarsNumber::TWO) << "from the first step after 15 s";
    EXPECT_EQ(bar().progressImage->color, Colors::yellowColor);
    runUntil(30);
    EXPECT_EQ(bar().starsNumber, StarsNumber::TWO);
    platform.Frames(1);
    EXPECT_EQ(bar().starsNumber, StarsNumber::ONE);
    runUntil(45);
    EXPECT_EQ(bar().progressImage->fillAmount(), 0);
    EXPECT_EQ(timer().timeInSeconds, 45);
}

TEST_F(Stars, StartStopAndReset) {
    platform.Seconds(1);
    float counted = timer().countedTime();
    EXPECT_GT(counted, 0.9f);
    timer().StartCounting();  // already counting: nothing changes
    EXPECT_EQ(timer().countedTime(), counted);
    timer().Stop();
    platform.Seconds(1);
    EXPECT_EQ(timer().countedTime(), counted) << "stopped, the shown time stays";
    // The cast cuts the fraction off, so 0.98 counted seconds read as 0 whole seconds.
    EXPECT_EQ(timer().timeInSeconds, static_cast<int>(counted));
    timer().Stop();  // not counting: nothing
    timer().Reset();
    // Reset also sets a stopped timer counting again, without a call to StartCounting.
    EXPECT_TRUE(timer().counting());
    platform.Frames(1);
    EXPECT_LT(timer().countedTime(), 0.1f) << "a reset counts from zero";
}

TEST_F(Stars, TwoStarsLightHalfASecondApartWithTwoSounds) {
    // 20 s lies between the limits of 15 and 30 s, which gives two stars.
    bar().SetProgress(20);
    dialog().Show();
    dialog().StartCoroutine("FadeStars");
    // The first star's sound is expected in this very frame, so the coroutine must run up to its
    // first wait as soon as it is started.
    int started = Time::frameCount();
    EXPECT_TRUE(AnimatorOf("FirstStarFading").GetBool("Running"));
    EXPECT_FALSE(AnimatorOf("SecondStarFading").GetBool("Running"));
    // The two waits bracket the half second: at 0.45 s the second star is still dark, at 0.55 s it
    // is lit.
    platform.Seconds(0.45f);
    EXPECT_FALSE(AnimatorOf("SecondStarFading").GetBool("Running"));
    platform.Seconds(0.1f);
    EXPECT_TRUE(AnimatorOf("SecondStarFading").GetBool("Running"));
    // This reaches 1.55 s, well past the 1.0 s at which a third star would have lit.
    platform.Seconds(1);
    EXPECT_FALSE(AnimatorOf("ThirdStarFading").GetBool("Running"));
    EXPECT_EQ(dialog().starsNumber, StarsNumber::TWO);

    std::vector<int> frames;
    for (auto& r : audio().records())
        if (r.kind == AudioRecord::Kind::Start && r.clip == "star") frames.push_back(r.frame);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], started);
    EXPECT_EQ(frames[1] - frames[0], 30) << "0.5 s at 60 frames a second";
}

TEST_F(Stars, RatingsLightTheirStars) {
    struct Case {
        float time;
        int lit;
    } cases[] = {{5, 3}, {20, 2}, {40, 1}};
    for (const Case& c : cases) {
        // Hide puts out the stars lit by the row before, and clearing the records makes the sound
        // count belong to this row alone.
        dialog().Hide();
        audio().Clear();
        bar().SetProgress(c.time);
        dialog().Show();
        dialog().StartCoroutine("FadeStars");
        // The third star is due 1.0 s after the start, so 1.2 s covers the longest sequence.
        platform.Seconds(1.2f);
        int lit = 0;
        for (const char* star : {"FirstStarFading", "SecondStarFading", "ThirdStarFading"})
            lit += AnimatorOf(star).GetBool("Running") ? 1 : 0;
        EXPECT_EQ(lit, c.lit) << c.time;
        EXPECT_EQ(audio().StartCount("star"), c.lit) << c.time;
    }
}

TEST_F(Stars, FadeStarsOnAClosedDialogLightsNothing) {
    // A three star rating, so that the closed dialog is what keeps the stars dark and not a low
    // score.
    bar().SetProgress(5);
    dialog().StartCoroutine("FadeStars");
    platform.Seconds(1.5f);
    for (const char* star : {"FirstStarFading", "SecondStarFading", "ThirdStarFading"})
        EXPECT_FALSE(AnimatorOf(star).GetBool("Running")) << star;
    EXPECT_EQ(audio().StartCount("star"), 0);
}

TEST_F(Stars, ClosingEndsTheSequenceAndResetsTheStars) {
    bar().SetProgress(5);
    dialog().Show();
    dialog().StartCoroutine("FadeStars");
    // By 0.6 s the stars due at 0 and 0.5 s have started and the third, due at 1.0 s, has not.
    // That is why two sounds are expected at the end.
    platform.Seconds(0.6f);
    dialog().Hide();
    EXPECT_FALSE(dialog().visible);
    EXPECT_FALSE(AnimatorOf("WinDialog").GetBool("Running"));
    for (const char* star : {"FirstStarFading", "SecondStarFading", "ThirdStarFading"})
        EXPECT_FALSE(AnimatorOf(star).GetBool("Running")) << star;
    platform.Seconds(1);
    EXPECT_FALSE(AnimatorOf("ThirdStarFading").GetBool("Running")) << "the sequence ended";
    EXPECT_EQ(audio().StartCount("star"), 2);
}

TEST_F(Stars, TheDialogFindsItsPartsAndItsTitle) {
    EXPECT_EQ(dialog().timer.get(), &timer());
    EXPECT_EQ(dialog().levelTitle.get(), GameObject::Find("Level")->GetComponent<Text>());
    // Channels count from zero, so the dialog uses the second audio source.
    EXPECT_EQ(dialog().effectsAudioSource.get(), AudioSources::instance()->Channel(1));
    dialog().SetLevelTitle("");
    EXPECT_EQ(dialog().levelTitle->text, "");
    dialog().SetLevelTitle("Hebat");
    EXPECT_EQ(dialog().levelTitle->text, "Hebat");
}

TEST_F(Stars, AStarBurstIsPlacedBehindTheStar) {
    auto& star = GameObject::Create("Star");
    star.transform().SetPosition({2, 3, 0});
    auto& parent = GameObject::Create("Bursts");
    // The parent sits off the origin to tell world from local placement: a burst at world (2, 3,
    // -5) has the local position (1, 3, -5).
    parent.transform().SetPosition({1, 0, 0});
    auto& effect = star.AddComponent<StarsEffect>();
    effect.CreateStarsEffect();  // no template: nothing
    EXPECT_EQ(GameObject::Find("Burst"), nullptr);
    effect.starsEffectTemplate = Template{"Burst", [](GameObject& go) { go.AddComponent<ParticleSystem>(); }};
    effect.starsEffectParent = parent;
    // The same method reached through its name, which works only if the component answers to this
    // string.
    star.GetComponent<StarsEffect>()->CallMethod("CreateStarsEffect");
    GameObject* burst = GameObject::Find("Burst");
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->transform().parent(), &parent.transform());
    EXPECT_EQ(burst->transform().position(), (Vector3{2, 3, -5}));
    EXPECT_EQ(burst->transform().eulerAngles().y, 180);
    EXPECT_EQ(effect.tempPosition, (Vector3{2, 3, -5}));
}

}  // namespace
