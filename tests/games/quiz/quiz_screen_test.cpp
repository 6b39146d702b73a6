// The shared screen parts on a small scene: the end panel, praise, blink, level dots, the question
// count and the spoken question.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/root.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/all.h"
#include "engine/platform/headless/headless_platform.h"
#include "games/quiz/quiz_flow.h"
#include "games/quiz/quiz_screen.h"
#include "scenes/root_template.h"

namespace {

using engine::GameObject;
using engine::Ref;

// A behaviour that owns the question sound's flag, as a controller does.
class Asker : public engine::Behaviour {
public:
    // PlayQuestionSound holds this flag while it runs and clears it at the end. It refers to the
    // field itself, so the coroutine is started on the same object that owns the flag.
    bool busy = false;
    std::string letter = "K";
};

// The states carry names and no content, because the tests check only which state was requested.
std::shared_ptr<engine::AnimatorController> States() {
    auto c = std::make_shared<engine::AnimatorController>();
    for (const char* s : {"Diam", "Blink", "Bintang1", "Bintang2", "Bintang3"}) c->AddState(s);
    return c;
}

// Engine comes before platform because the platform is built on it, and members are destroyed in
// reverse order. The screen under test is a plain object; the scene supplies the widgets it is
// handed.
struct QuizScreenFixture : testing::Test {
    engine::Engine engine;
    engine::HeadlessPlatform platform{engine};
    engine::LogRecorder log;
    // The name given here is the prefix of each warning the screen logs, which the tests look for.
    quiz::QuizScreen screen{"TestController"};

    GameObject* parent = nullptr;
    Ref<GameObject> box, other;
    Ref<engine::Text> score, best;
    Ref<engine::Animator> anim;
    Ref<Asker> asker;

    QuizScreenFixture() {
        engine::Debug::SetEcho(false);
        // The builder writes into the fixture's own members, so they are empty until Boot has run
        // at the end of the constructor.
        engine.registry().Register("Small", [this](engine::Scene&) {
            engine::Instantiate(RootTemplate());
            parent = &GameObject::Create("Parent");
            box = GameObject::Create("Box", &parent->transform());
            // Created after box, so box is not the last child at first. Without this sibling, the
            // InFront checks would hold even if nothing had been moved.
            other = GameObject::Create("Other", &parent->transform());
            box->SetActive(false);
            score = GameObject::Create("Score").AddComponent<engine::Text>();
            best = GameObject::Create("Best").AddComponent<engine::Text>();
            auto& a = GameObject::Create("Anim").AddComponent<engine::Animator>();
            a.controller = States();
            anim = a;
            asker = GameObject::Create("Asker").AddComponent<Asker>();
        });
        engine.Boot("Small");
        platform.Frames(1);
        // Drops whatever the start of the scene played, so that the tests can compare the whole
        // list of started sounds.
        audio().Clear();
    }
    // Echo is a global setting, so it is turned back on for the tests that follow.
    ~QuizScreenFixture() override { engine::Debug::SetEcho(true); }

    Root& root() { return *Root::instance(); }
    engine::RecordingAudioBackend& audio() {
        // Casting to a reference throws std::bad_cast if another backend is in use, so a wrong
        // setup shows up at once.
        return dynamic_cast<engine::RecordingAudioBackend&>(engine::Audio::backend());
    }
    // Siblings are drawn in child order, so the last child is in front. The parent needs at least
    // one child, as the index is the count less one.
    bool InFront(const GameObject& go) {
        return parent->transform().GetChild(parent->transform().childCount() - 1) == &go.transform();
    }
};

// 70 beats the stored 64, so it is shown as the best and saved. It is also the boundary score that
// requests Bintang3 and then Bintang2, and the later request is the one left standing.
TEST_F(QuizScreenFixture, EndPanelShowsScoreBestAndStarsInFront) {
    engine.prefs().SetInt("BestKey", 64);
    int shown = screen.ShowEndPanel({box, score, best, anim}, 70, "BestKey", quiz::Placement::InFront);
    EXPECT_EQ(shown, 70);
    EXPECT_TRUE(box->activeSelf());
    EXPECT_TRUE(InFront(*box));
    EXPECT_EQ(score->text, " 70");
    EXPECT_EQ(best->text, " 70");
    EXPECT_EQ(engine.prefs().GetInt("BestKey", -1), 70);
    EXPECT_EQ(anim->currentState(), "Bintang2");
    EXPECT_EQ(audio().Started(), std::vector<std::string>{"komplit"});
}

// The panel opens but keeps its place among its siblings, so the other object remains the last
// child.
TEST_F(QuizScreenFixture, EndPanelAsAuthoredStaysInPlace) {
    screen.ShowEndPanel({box, score, best, anim}, 40, "BestKey", quiz::Placement::AsAuthored);
    EXPECT_TRUE(box->activeSelf());
    EXPECT_FALSE(InFront(*box));
    EXPECT_EQ(anim->currentState(), "Bintang1");
}

// Saving the best must not depend on the widgets: with none set, 96 is stored all the same and
// each missing one is named in a warning.
TEST_F(QuizScreenFixture, EndPanelWithoutWidgetsStillKeepsTheBest) {
    screen.ShowEndPanel({}, 96, "BestKey", quiz::Placement::InFront);
    EXPECT_EQ(engine.prefs().GetInt("BestKey", -1), 96);
    for (const char* field : {"EndBox", "EndScore", "EndBest", "Bintang"})
        EXPECT_TRUE(log.Contains(std::string("TestController: ") + field + " is not set")) << field;
}

TEST_F(QuizScreenFixture, PraiseByVoiceLanguage) {
    struct Case {
        int noBahasa;
        const char* prefix;  // of the one praise started, or none
    };
    // 1 and 2 choose between the two sets of praise clips. For 3 and 0 the box appears without a
    // sound.
    for (Case c : {Case{1, "pujian"}, {2, "pujianE"}, {3, nullptr}, {0, nullptr}}) {
        SCOPED_TRACE(c.noBahasa);
        root().noBahasa = c.noBahasa;
        box->SetActive(false);
        audio().Clear();
        screen.BeginPraise(box, quiz::Placement::InFront);
        EXPECT_TRUE(box->activeSelf());
        EXPECT_TRUE(InFront(*box));
        auto started = audio().Started();
        if (!c.prefix) {
            EXPECT_TRUE(started.empty());
            continue;
        }
        // An assertion that stops the test here, because the next lines read started[0].
        ASSERT_EQ(started.size(), 1u);
        // rfind with position 0 can match only at the very start, so a result of 0 means "begins
        // with".
        EXPECT_EQ(started[0].rfind(c.prefix, 0), 0u) << started[0];
        // "pujianE" also begins with "pujian", so the line above would accept an English clip for
        // language 1. This one requires the E to be there exactly when it is expected.
        EXPECT_EQ(started[0].rfind("pujianE", 0) == 0, std::string(c.prefix) == "pujianE") << started[0];
    }
}

TEST_F(QuizScreenFixture, BlinkBringsItsBoxInFront) {
    screen.Blink(box, anim);
    EXPECT_TRUE(InFront(*box));
    EXPECT_EQ(anim->currentState(), "Blink");
    // Empty references must be reported and skipped, one warning for each of the two.
    screen.Blink({}, {});
    EXPECT_TRUE(log.Contains("TestController: BlinkBox is not set"));
    EXPECT_TRUE(log.Contains("TestController: BlinkAnim is not set"));
}

TEST_F(QuizScreenFixture, LevelDotsUpToTheCount) {
    std::vector<Ref<GameObject>> dots;
    for (int i = 0; i < 10; ++i) {
        auto& d = GameObject::Create("dot" + std::to_string(i));
        d.SetActive(false);
        dots.emplace_back(d);
    }
    screen.ShowLevelDots(dots, 3);
    // With a count of 3, dots 0, 1 and 2 light up and the other seven stay off.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(dots[i]->activeSelf(), i < 3) << i;
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 0);
    // Asking for 10 with four dots left must stop at the end of the list and log how many there
    // are.
    dots.resize(4);
    screen.ShowLevelDots(dots, 10);
    EXPECT_TRUE(log.Contains("TestController: only 4 level dots are set"));
}

TEST_F(QuizScreenFixture, TheTenthFinishedQuestionLeadsToTheEndPanel) {
    struct Case {
        int tingkat;
        quiz::Next next;
    };
    // The decision uses the number of the question just finished, before it is raised: finishing 9
    // leaves tingkat at 10 and still gives praise, while finishing 10 leaves 11 and gives the end
    // panel.
    for (Case c : {Case{1, quiz::Next::Praise}, {9, quiz::Next::Praise}, {10, quiz::Next::EndPanel}}) {
        root().tingkat = c.tingkat;
        EXPECT_EQ(quiz::CountFinishedQuestion(root()), c.next) << c.tingkat;
        EXPECT_EQ(root().tingkat, c.tingkat + 1);
    }
}

// The long form marks the prompt as heard only once it has run to its end; a second start while
// it plays does nothing; afterwards only the letter is spoken.
TEST_F(QuizScreenFixture, QuestionSoundLongFormThenShortForm) {
    // Holds a copy of the reference and checks it, as the asker may be gone when the letter is
    // wanted. It reads the letter when called, so the later change to "M" is heard without a new
    // function.
    auto letter = [a = asker] { return a ? a->letter : std::string(); };
    const quiz::QuestionSound sound{"bayangan", 4.0f, true};
    root().terpasang = 0;
    asker->StartCoroutine(quiz::PlayQuestionSound(asker->busy, sound, letter));
    EXPECT_TRUE(asker->busy);
    // The flag is already set, so this second start ends without a sound; otherwise "bayangan"
    // would be counted twice.
    asker->StartCoroutine(quiz::PlayQuestionSound(asker->busy, sound, letter));
    // The prompt starts at 0 s, the letter at 4.0 s and the mark follows at 4.5 s. At 4.4 s the
    // letter has been spoken but terpasang is 0; the next 0.2 s crosses the end.
    platform.Seconds(4.4f);
    EXPECT_EQ(audio().StartCount("bayangan"), 1);
    EXPECT_EQ(audio().StartCount("huruf_K"), 1);
    EXPECT_EQ(root().terpasang, 0);
    platform.Seconds(0.2f);
    EXPECT_EQ(root().terpasang, 1);
    EXPECT_FALSE(asker->busy);

    audio().Clear();
    asker->letter = "M";
    // terpasang is now 1, which selects the short form: no prompt and no four-second wait.
    asker->StartCoroutine(quiz::PlayQuestionSound(asker->busy, sound, letter));
    platform.Seconds(5);
    EXPECT_EQ(audio().Started(), std::vector<std::string>{"huruf_M"});
    EXPECT_FALSE(asker->busy);
}

TEST_F(QuizScreenFixture, QuestionSoundWithoutMarkingLeavesTerpasang) {
    root().terpasang = 0;
    // The last field is false, so terpasang must stay 0 although the sound has finished: 2.0 s of
    // prompt plus the half second after the letter ends before the 3 s are up.
    asker->StartCoroutine(quiz::PlayQuestionSound(asker->busy, {"balon", 2.0f, false}, [] { return std::string("A"); }));
    platform.Seconds(3);
    EXPECT_EQ(root().terpasang, 0);
    EXPECT_EQ(audio().StartCount("balon"), 1);
    EXPECT_EQ(audio().StartCount("huruf_A"), 1);
}

}  // namespace
