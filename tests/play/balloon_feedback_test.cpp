// One question of the balloon scene: its sound, the answer, the feedback and the timing of the reload.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/animator_controller.h"
#include "engine/ui/text.h"
#include "games/balloon/balloon_fixture.h"

namespace {

// A prefix also counts the longer names that begin with it: "pujian" counts every clip that
// "pujianE" does.
int CountPrefix(const std::vector<std::string>& names, const std::string& prefix) {
    return static_cast<int>(std::count_if(names.begin(), names.end(), [&](const std::string& n) {
        return n.rfind(prefix, 0) == 0;
    }));
}

// The frame at which the clip was first started, or -1.
int StartFrame(const engine::RecordingAudioBackend& audio, const std::string& clip) {
    // Records are searched from the oldest, so a replayed clip still reports its first start.
    for (auto& r : audio.records())
        if (r.kind == engine::AudioRecord::Kind::Start && r.clip == clip) return r.frame;
    return -1;
}

TEST(BalloonQuestion, PromptThenLetterTwoSecondsLater) {
    BalloonFixture f;
    f.StartSeeded(3);
    int start = f.frame();
    std::string letter = "huruf_" + f.ExpectedLetter();
    EXPECT_EQ(StartFrame(f.audio(), "balon"), start);
    EXPECT_TRUE(f.game().adaSuaraPertanyaan());
    // The two waits close in on the letter from both sides: nothing at 1.9 s, started by 2.1 s.
    // The frame numbers then give the exact delay, within one and a half steps of 2 s.
    f.platform.Seconds(1.9f);
    EXPECT_EQ(f.audio().StartCount(letter), 0);
    f.platform.Seconds(0.2f);
    int at = StartFrame(f.audio(), letter);
    // Stops on the -1 of a clip that never started, which would make the time difference
    // meaningless.
    ASSERT_GE(at, 0);
    EXPECT_NEAR((at - start) * f.platform.step(), 2.0f, 1.5f * f.platform.step());
    EXPECT_TRUE(f.game().adaSuaraPertanyaan());
    // Now 2.65 s after the start, past the end of the letter, so the question counts as silent
    // again.
    f.platform.Seconds(0.55f);
    EXPECT_FALSE(f.game().adaSuaraPertanyaan());
}

TEST(BalloonQuestion, SpeakerReplaysOnlyOnceTheSoundIsOver) {
    BalloonFixture f;
    f.StartSeeded(4);
    // At 1 s the question is still sounding, between prompt and letter, so this tap must be
    // ignored. The counts of 1 two seconds later show that it neither restarted the prompt nor
    // queued a second letter.
    f.platform.Seconds(1);
    f.Tap("TombolSpeakerQuestion");
    f.platform.Seconds(2);
    EXPECT_EQ(f.audio().StartCount("balon"), 1);
    EXPECT_EQ(f.audio().StartCount("huruf_" + f.ExpectedLetter()), 1);
    f.Tap("TombolSpeakerQuestion");
    EXPECT_EQ(f.audio().StartCount("balon"), 2);
    // The replay runs the whole sequence again, with the same 2 s between prompt and letter.
    f.platform.Seconds(2.1f);
    EXPECT_EQ(f.audio().StartCount("huruf_" + f.ExpectedLetter()), 2);
}

TEST(BalloonQuestion, ShortFormWhenTerpasangIsSet) {
    BalloonFixture f;
    f.engine.Boot(TebakSuaraGameController::kSceneName);
    f.root().RandomGenerator(2);
    // Set after the boot but before the first frame, so the question already finds it when it
    // starts. The letter is then spoken in that very frame, with no prompt before it.
    f.root().terpasang = 1;
    f.platform.Frames(1);
    std::string letter = "huruf_" + f.ExpectedLetter();
    EXPECT_EQ(f.audio().StartCount("balon"), 0);
    EXPECT_EQ(StartFrame(f.audio(), letter), f.frame());
    f.platform.Seconds(0.55f);
    EXPECT_FALSE(f.game().adaSuaraPertanyaan());
    EXPECT_EQ(f.audio().StartCount(letter), 1);
}

// Help says the instruction again, in the voice language.
TEST(BalloonQuestion, HelpRepeatsTheInstruction) {
    for (const auto& [language, prompt] : {std::pair{1, "balon"}, std::pair{2, "balon_en"}}) {
        BalloonFixture f;
        f.StartSeeded(8, language);
        // Drops the sounds of the question's start, so the exact list below holds only what the
        // help tap plays, in order.
        f.audio().Clear();
        f.Tap("HelpPress");
        EXPECT_EQ(f.audio().Started(), (std::vector<std::string>{"button", prompt}));
    }
}

struct LanguageCase {
    int noBahasa;
    const char* prompt;      // the prompt's clip, empty: none

    const char* praise;      // prefix of the praise clip, empty: none
};

// The fixture is a base class here, so the test uses its members without an object, and gtest
// builds a new one for each language.
class BalloonLanguage : public BalloonFixture, public testing::TestWithParam<LanguageCase> {};

TEST_P(BalloonLanguage, PromptAndPraiseFollowTheLanguageWaitsDoNot) {
    const LanguageCase c = GetParam();
    StartSeeded(40, c.noBahasa);
    std::string letter = "huruf_" + ExpectedLetter();
    platform.Seconds(2.1f);
    // Both prompts are checked in each language, so a wrong one is caught as well as a missing
    // one: language 2 expects no "balon" and one "balon_en".
    for (const char* clip : {"balon", "balon_en"})
        EXPECT_EQ(audio().StartCount(clip), std::string(c.prompt) == clip ? 1 : 0) << clip;
    EXPECT_EQ(audio().StartCount(letter), 1);  // the letter itself is spoken in every language
    platform.Seconds(0.5f);

    // The question is over by now; clearing leaves only the sounds of the answer to be counted.
    audio().Clear();
    int pressed = frame() + 1;  // the click lands in the second frame of the tap
    Answer(true);
    auto started = audio().Started();
    EXPECT_EQ(CountPrefix(started, "pujianE"), std::string(c.praise) == "pujianE" ? 1 : 0);
    // The "pujianE" clips also match "pujian", so they are taken off. For language 2 that gives 1
    // - 1 = 0, for language 1 it gives 1 - 0 = 1.
    EXPECT_EQ(CountPrefix(started, "pujian") - CountPrefix(started, "pujianE"),
              std::string(c.praise) == "pujian" ? 1 : 0);
    EXPECT_TRUE(game().AnimBox->activeSelf());

    ASSERT_TRUE(WaitForReload());
    // 1.3 s of praise, then the fader's 1 s behind its panel.
    EXPECT_NEAR((frame() - 1 - pressed) * platform.step(), 2.3f, 3 * platform.step());
    // The step to the next question is the same in every language, even where no praise is spoken.
    EXPECT_EQ(root().tingkat, 2);
}

INSTANTIATE_TEST_SUITE_P(Languages, BalloonLanguage,
                         testing::Values(LanguageCase{1, "balon", "pujian"}, LanguageCase{2, "balon_en", "pujianE"},
                                         LanguageCase{3, "", ""}, LanguageCase{0, "", ""}));

TEST(BalloonAnswer, RightPopsThePressedBalloonOnly) {
    BalloonFixture f;
    f.StartSeeded(12);
    // The index is looked up before the tap and used afterwards to tell the popped balloon from
    // the other three.
    int k = f.BalloonIndex(true);
    f.TapBalloon(k);
    auto& g = f.game();
    EXPECT_EQ(f.root().kebenaran, 1);
    EXPECT_EQ(g.benarShow->text, "Benar : 1");
    EXPECT_EQ(f.audio().StartCount("korek"), 1);
    EXPECT_TRUE(g.Balon->activeSelf());
    engine::Vector3 pop = g.Balon->transform().position(), at = g.klikObject[k]->transform().position();
    // The balloons float, so the popped one has drifted for the frame since the press.
    EXPECT_NEAR(pop.x, at.x, 1e-4);
    EXPECT_NEAR(pop.y, at.y, 0.02);
    f.platform.Frames(1);  // the labels follow in LateUpdate
    // The picture, the label and the box of the pressed balloon must vanish together, while the
    // other three keep theirs. For k = 2, index 2 expects alpha 0 and indices 0, 1 and 3 expect 1.
    // The other boxes need only be visible at all, not fully opaque.
    for (int i = 0; i < 4; ++i) {
        float expected = i == k ? 0.0f : 1.0f;
        auto& balloon = g.klikObject[i]->gameObject();
        EXPECT_FLOAT_EQ(balloon.GetComponent<engine::Image>()->color.a, expected) << i;
        if (i != k) {
            EXPECT_GT(g.box[i]->GetComponent<engine::Image>()->color.a, 0.0f) << i;
        }
        EXPECT_FLOAT_EQ(balloon.GetComponentInChildren<engine::Text>()->color.a, expected) << i;
    }
    EXPECT_FLOAT_EQ(g.box[k]->GetComponent<engine::Image>()->color.a, 0);
    EXPECT_TRUE(g.Penutup->activeSelf());
}

TEST(BalloonAnswer, WrongBlinksCountsAndMovesOn) {
    BalloonFixture f;
    f.StartSeeded(13);
    std::string asked = f.ExpectedLetter();
    int pressed = f.frame() + 1;
    f.Answer(false);
    auto& g = f.game();
    EXPECT_EQ(g.BlinkAnim->currentState(), "Blink");
    EXPECT_EQ(f.audio().StartCount("salah"), 1);
    EXPECT_EQ(f.root().kesalahan, 1);
    EXPECT_EQ(g.salahShow->text, "Salah : 1");
    EXPECT_EQ(g.scoreShow->text, "Kesalahan : 0");  // written at scene start only
    // A wrong answer pops nothing: all four balloons, the pressed one included, stay opaque.
    for (auto& b : g.klikObject) EXPECT_FLOAT_EQ(b->GetComponent<engine::Image>()->color.a, 1);
    EXPECT_FALSE(g.Balon->activeSelf());
    EXPECT_FALSE(g.AnimBox->activeSelf());

    ASSERT_TRUE(f.WaitForReload());
    // A wrong answer takes 2.0 s from press to reload, against 2.3 s for a right one.
    EXPECT_NEAR((f.frame() - 1 - pressed) * f.platform.step(), 2.0f, 3 * f.platform.step());
    EXPECT_EQ(f.root().tingkat, 2);
    // The count lives in root() and outlasts the reload, so the label that still read 0 after the
    // press catches up with it here.
    EXPECT_EQ(f.game().scoreShow->text, "Kesalahan : 1");
    EXPECT_EQ(f.game().lvShow->text, "2/10");
}

TEST(BalloonAnswer, SecondPressDuringTheFeedbackIsNotTaken) {
    BalloonFixture f;
    f.StartSeeded(14);
    // Both indices are taken before the first tap, while the balloons are still unanswered.
    int right = f.BalloonIndex(true), wrong = f.BalloonIndex(false);
    f.TapBalloon(right);
    // Every balloon is tried again, the right one included, so neither a second point nor a
    // mistake may come of it. The checks after the reload catch a press that was merely held back.
    for (int i = 0; i < 4; ++i) f.TapBalloon(i);
    f.TapBalloon(wrong);
    EXPECT_EQ(f.root().tingkat, 2);
    EXPECT_EQ(f.root().kebenaran, 1);
    EXPECT_EQ(f.root().kesalahan, 0);
    EXPECT_EQ(f.audio().StartCount("salah"), 0);
    ASSERT_TRUE(f.WaitForReload());
    EXPECT_EQ(f.root().kesalahan, 0);
    EXPECT_EQ(f.game().lvShow->text, "2/10");
}

TEST(BalloonAnswer, PressDuringTheQuestionSoundIsTakenAndTheSoundGoesOn) {
    BalloonFixture f;
    f.StartSeeded(15);
    std::string letter = "huruf_" + f.ExpectedLetter();
    // The answer comes between the prompt and the letter, which is due at 2 s. The next wait ends
    // at about 2.1 s, still ahead of the reload some 2.3 s after the press, so the letter must
    // have been spoken over the feedback.
    f.platform.Seconds(0.5f);
    f.Answer(true);
    EXPECT_EQ(f.root().kebenaran, 1);
    f.platform.Seconds(1.6f);
    EXPECT_EQ(f.audio().StartCount(letter), 1);
}

TEST(BalloonEnd, SeventyRequestsThreeStarsThenTwo) {
    BalloonFixture f;
    f.StartSeeded(16);
    // Seven right and two wrong answers are played here and a last wrong one below, which makes
    // ten questions and a score of 70.
    std::vector<bool> answers(9, false);
    std::fill(answers.begin(), answers.begin() + 7, true);
    f.Play(answers);
    // A star machine without the three states: every request shows up as a warning, in order.
    auto bare = std::make_shared<engine::AnimatorController>();
    bare->AddState("Kosong");
    f.game().Bintang->controller = bare;
    // Emptied just before the last answer, so only the warnings of the end box are left to read.
    f.log.Clear();
    f.Answer(false);
    // The log is read in order and a name counts only inside single quotes, so the list keeps the
    // order of the requests. The later one, Bintang2, is the final word for 70 points.
    std::vector<std::string> requests;
    for (auto& line : f.log.Texts())
        for (const char* s : {"Bintang1", "Bintang2", "Bintang3"})
            if (line.find(std::string("'") + s + "'") != std::string::npos) requests.push_back(s);
    EXPECT_EQ(requests, (std::vector<std::string>{"Bintang3", "Bintang2"}));
    EXPECT_EQ(f.game().totalSkor(), 70);
}

}  // namespace
