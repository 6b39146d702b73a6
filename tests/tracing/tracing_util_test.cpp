// Shared tracing helpers: lookups by tag, colour text, one-shot sounds, number texts, shared objects.
#include <gtest/gtest.h>

#include "tracing/colors.h"
#include "tracing/common_util.h"
#include "tracing/singleton_manager.h"
#include "tracing_fixture.h"

using namespace tracing_test;

namespace {

// Checks the small helpers the tracing code shares, mostly by giving one call an input and
// comparing its result. The fixture registers an empty scene before booting into it, so the
// objects a test finds are largely those it created itself. Tests of sounds and shared objects
// also run frames, because clips end and surplus objects disappear as time passes. Helpers given
// bad input are expected to return a fallback value, such as null, white or -1, and not to throw.
struct Util : support::EngineFixture, ::testing::Test {
    Util() {
        Register("Empty", [] {});
        engine.Boot("Empty");
    }
};

TEST_F(Util, FindChildByTagLooksAtDirectChildrenInOrderOnly) {
    auto& parent = GameObject::Create("Parent");
    // The first child has no tag, so a search that merely returned the first child would fail. It
    // also holds the grandchild, the one object tagged Start.
    auto& plain = Child("Plain", parent);
    auto& first = Child("First", parent);
    first.tag = "Fill";
    auto& second = Child("Second", parent);
    second.tag = "Fill";
    auto& grandchild = Child("Deep", plain);
    grandchild.tag = "Start";

    EXPECT_EQ(CommonUtil::FindChildByTag(&parent, "Fill"), &first);
    EXPECT_EQ(CommonUtil::FindChildByTag(&parent, "Start"), nullptr) << "grandchildren are not searched";
    EXPECT_EQ(CommonUtil::FindChildByTag(&parent, ""), nullptr) << "an empty tag finds nothing";
    EXPECT_EQ(CommonUtil::FindChildByTag(nullptr, "Fill"), nullptr);
    EXPECT_EQ(CommonUtil::FindChildrenByTag(&parent, "Fill"), (std::vector<GameObject*>{&first, &second}));
    EXPECT_TRUE(CommonUtil::FindChildrenByTag(&parent, "").empty());
}

TEST_F(Util, SceneObjectsOfATagComeInNameOrder) {
    for (const char* name : {"Group10", "group2", "Group1", "Group2"}) GameObject::Create(name).tag = "Group";
    std::vector<std::string> names;
    for (auto* go : CommonUtil::FindSceneObjectsOfTag("Group")) names.push_back(go->name);
    // Names compare character by character with case set aside, not by numeric value: Group10
    // comes before group2 because '1' sorts before '2'. The two names that differ only in case
    // come out small letter first, which is also the order they were created in.
    EXPECT_EQ(names, (std::vector<std::string>{"Group1", "Group10", "group2", "Group2"}));
    auto& one = GameObject::Create("One");
    // A positive result places a real object after null.
    EXPECT_EQ(CommonUtil::CompareSceneObjects(&one, nullptr), 1);
}

// Empty text means a clear colour and is no error. Text with fewer than four parts, or with a part
// among the first four that is not wholly a number, such as "1x", gives white and one warning.
TEST_F(Util, ColourTextReadsFourNumbersAndNeverFails) {
    struct Case {
        const char* text;
        Color expected;
        int warnings;
    } cases[] = {
        {"", Color::clear(), 0},
        {"1,0.5,0,1", {1, 0.5f, 0, 1}, 0},
        {"0.2,0.4,1,1,7", {0.2f, 0.4f, 1, 1}, 0},  // parts after the fourth are ignored
        {"1,0.5,0", Color::white(), 1},
        {"1,0.5,x,1", Color::white(), 1},
        {"1,0.5,0,1x", Color::white(), 1},
        {"red,green,blue,alpha", Color::white(), 1},
        {"1;0.5;0;1", Color::white(), 1},
        {",,,", Color::white(), 1},
    };
    for (const Case& c : cases) {
        // Warnings pile up in the log, so it is emptied to count those of this row alone.
        log.Clear();
        EXPECT_EQ(CommonUtil::StringRGBAToColor(c.text), c.expected) << c.text;
        EXPECT_EQ(log.CountLevel(LogLevel::Warning), c.warnings) << c.text;
    }
}

TEST_F(Util, ColourTextIsWrittenWithAPointAndSevenDigits) {
    EXPECT_EQ(CommonUtil::ColorToStringRGBA({1, 0.5f, 0, 1}), "1,0.5,0,1");
    EXPECT_EQ(CommonUtil::ColorToStringRGBA({0.2f, 0.4f, 1, 1}), "0.2,0.4,1,1");
    // The limit is seven significant digits, not seven decimals: 0.015686275 becomes 0.01568628,
    // as the zero after the point does not count. Trailing zeros are dropped, so 0.5 stays short.
    EXPECT_EQ(CommonUtil::ColorToStringRGBA({1.0f / 3, 0.92156863f, 0.015686275f, 1}), "0.3333333,0.9215686,0.01568628,1");
}

TEST_F(Util, OneShotSoundsLiveAsLongAsTheirClip) {
    EXPECT_EQ(CommonUtil::PlayOneShotClipAt(Clip("pop"), {}, 0), nullptr);
    EXPECT_EQ(CommonUtil::PlayOneShotClipAt(nullptr, {}, 1), nullptr);
    EXPECT_EQ(GameObject::Find("one shot audio"), nullptr) << "volume 0 or no clip creates nothing";

    // Clips of 0.5 s and 1.0 s end at different times: after 0.6 s the first object is gone, and
    // after 1.1 s the second is gone too.
    AudioSource* a = CommonUtil::PlayOneShotClipAt(AudioClip::Silent("pop", 0.5f), {1, 2, 0}, 0.7f);
    AudioSource* b = CommonUtil::PlayOneShotClipAt(AudioClip::Silent("ding", 1.0f), {}, 1);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->gameObject().name, "one shot audio");
    EXPECT_EQ(a->transform().position(), (Vector3{1, 2, 0}));
    EXPECT_FLOAT_EQ(a->volume, 0.7f);
    EXPECT_TRUE(a->isPlaying() && b->isPlaying()) << "one-shots sound side by side";
    // A Ref turns false once its object is destroyed, whereas the plain pointers a and b could not
    // be tested after that.
    Ref<AudioSource> first(a), second(b);
    platform.Seconds(0.6f);
    EXPECT_FALSE(first) << "gone once its clip has played";
    EXPECT_TRUE(second);
    platform.Seconds(0.5f);
    EXPECT_FALSE(second);
}

TEST_F(Util, NumberTextsGetALeadingZeroBelowTen) {
    struct Case {
        int value;
        // The zero is put before any of the tried values below ten without regard to sign, which
        // is how -3 becomes "0-3". The timer's own formatter has to agree in each row.
        const char* text;
        const char* timerText;
    } cases[] = {{7, "07", "07"}, {9, "09", "09"}, {10, "10", "10"}, {12, "12", "12"}, {0, "00", "00"}, {-3, "0-3", "0-3"}};
    for (const Case& c : cases) {
        EXPECT_EQ(CommonUtil::IntToString(c.value), c.text);
        EXPECT_EQ(Timer::GetNumberWithZeroFormat(c.value), c.timerText);
    }
}

TEST_F(Util, StarAndFlagConversions) {
    EXPECT_EQ(CommonUtil::ShapeStarsNumberEnumToIntNumber(StarsNumber::THREE), 3);
    // 7 is not a named rating, and the conversion answers -1 for it. In the other direction,
    // numbers outside 1 to 3 fall back to ZERO.
    EXPECT_EQ(CommonUtil::ShapeStarsNumberEnumToIntNumber(static_cast<StarsNumber>(7)), -1);
    for (int n : {-1, 0, 4, 5}) EXPECT_EQ(CommonUtil::IntNumberToShapeStarsNumberEnum(n), StarsNumber::ZERO) << n;
    EXPECT_EQ(CommonUtil::IntNumberToShapeStarsNumberEnum(2), StarsNumber::TWO);
    // The flag is compared with 1 and not merely with zero, so 2 reads as false.
    EXPECT_FALSE(CommonUtil::ZeroOneToTrueFalseBool(2));
    EXPECT_TRUE(CommonUtil::ZeroOneToTrueFalseBool(1));
    EXPECT_EQ(CommonUtil::TrueFalseBoolToZeroOne(true), 1);
    // Checked while compiling: the name nested in Shape must be the very same type as StarsNumber,
    // not a second enum with equal values.
    static_assert(std::is_same_v<ShapesManager::Shape::StarsNumber, StarsNumber>);
}

TEST_F(Util, ColourConstants) {
    // Colour channels run from 0 to 1, so byte values are divided by 255.
    EXPECT_EQ(Colors::yellowColor, (Color{1, 235 / 255.0f, 4 / 255.0f, 1}));
    EXPECT_EQ(Colors::redColor, (Color{1, 0, 0, 1}));
    EXPECT_EQ(Colors::cyanColor, (Color{0, 1, 1, 1}));
    EXPECT_EQ(Colors::greenColor, (Color{0, 1, 0, 1}));
}

TEST_F(Util, SizesAndCentroid) {
    auto& go = GameObject::Create("Box");
    auto& rect = go.AddComponent<RectTransform>();
    rect.sizeDelta = {100, 50};
    // With the pivot on the left edge, growing from 100 to 160 adds all 60 on the right and the
    // rect's x stays 0. A centred pivot would put x at -80.
    rect.pivot = {0, 0.5f};
    CommonUtil::SetSize(&rect, {160, 70});
    EXPECT_EQ(rect.rect().size(), (Vector2{160, 70}));
    EXPECT_EQ(rect.rect().x, 0) << "the pivot edge stays put";
    // The mean of the corners: (0 + 2 + 1) / 3 = 1 and (0 + 0 + 3) / 3 = 1.
    EXPECT_EQ(CommonUtil::GetCentroid({{0, 0}, {2, 0}, {1, 3}}), (Vector2{1, 1}));
    Color c = CommonUtil::GetRandomColor();
    EXPECT_TRUE(c.r <= 254 / 255.0f && c.g <= 254 / 255.0f && c.b <= 254 / 255.0f && c.a == 1);
}

TEST_F(Util, SharedAudioObjectIsKeptOnceAndSingletonManagerMakesMissingOnes) {
    // The sources are added before the component that lists them, and their order sets the channel
    // numbers: the source at volume 0.4 becomes channel 1.
    Template audioTemplate{"AudioSources", [](GameObject& go) {
                               go.AddComponent<AudioSource>();
                               go.AddComponent<AudioSource>().volume = 0.4f;
                               go.AddComponent<AudioSources>();
                           }};
    auto& manager = GameObject::Create("SingletonManager").AddComponent<SingletonManager>();
    manager.values = {audioTemplate};
    manager.InitManagers();
    manager.InitManagers();  // finds the one just made
    platform.Frames(1);
    ASSERT_NE(AudioSources::instance(), nullptr);
    EXPECT_EQ(FindObjectsOfType<AudioSources>().size(), 1u);
    EXPECT_EQ(AudioSources::instance()->audioSources.size(), 2u);
    EXPECT_FLOAT_EQ(AudioSources::instance()->Channel(1)->volume, 0.4f);
    EXPECT_EQ(AudioSources::instance()->Channel(2), nullptr);

    // A copy arriving with a later scene removes itself.
    Ref<AudioSources> live(AudioSources::instance());
    // A second copy is made while the first is alive. The frame that follows gives it time to go
    // before the objects are counted, and the instance must still be the first one.
    Instantiate(audioTemplate);
    platform.Frames(1);
    EXPECT_EQ(FindObjectsOfType<AudioSources>().size(), 1u);
    EXPECT_EQ(AudioSources::instance(), live.get());

    AudioSources::instance()->bubbleSFX = Clip("bubble");
    AudioSources::instance()->PlayBubbleSFX();
    auto* shot = GameObject::Find("one shot audio");
    ASSERT_NE(shot, nullptr);
    // 0.4 is the volume of channel 1, so the bubble sound takes its loudness from that channel
    // although it plays on an object of its own.
    EXPECT_FLOAT_EQ(shot->GetComponent<AudioSource>()->volume, 0.4f);
}

}  // namespace
