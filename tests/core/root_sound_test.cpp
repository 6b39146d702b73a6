// Tests of Root's sounds: names, letters and objects, praise and music.
#include <gtest/gtest.h>

#include "root_fixture.h"

using namespace engine;
using Names = std::vector<std::string>;

namespace {
// Boots a scene holding the Root object, asks Root for sounds by name, letter or number, and
// compares the clips that are then playing with the expected ones. Playing gathers them from all
// audio channels of the object, so an extra sound fails a test just as a missing one does. Tables
// of cases call stopSfx before each request, as the Root object is shared by the whole table.
struct RootSound : RootFixture, ::testing::Test {
    // Initialized after the RootFixture base, which registers the scenes Boot needs, and before
    // the constructor body, which runs the first frame.
    Root& root = Boot();
    RootSound() { platform.Frames(1); }
};
}  // namespace

TEST_F(RootSound, EachNamePlaysItsOwnChannelAndOnlyExactNamesPlay) {
    struct Case {
        const char* name;
        Names playing;
    };
    // Names match exactly, including capitals and spaces. The spoken titles with a 2 at the end
    // play the _en clip, but korek2 has none and stays silent.
    for (Case c : {Case{"button", {"button"}}, Case{"salah", {"salah"}}, Case{"terpasang", {"terpasang"}},
                   Case{"bintang", {"bintang"}}, Case{"komplit", {"komplit"}}, Case{"menu", {"menu"}},
                   Case{"pilih permainan", {"pilih_permainan"}}, Case{"balon", {"balon"}},
                   Case{"menjodohkan", {"menjodohkan"}}, Case{"bayangan", {"bayangan"}},
                   Case{"pilih huruf", {"pilih_huruf"}}, Case{"korek", {"korek"}}, Case{"Button", {}},
                   Case{"button ", {}}, Case{"menu2", {"menu_en"}},
                   Case{"pilih permainan2", {"pilih_permainan_en"}}, Case{"pilih huruf2", {"pilih_huruf_en"}},
                   Case{"menjodohkan2", {"menjodohkan_en"}}, Case{"bayangan2", {"bayangan_en"}},
                   Case{"balon2", {"balon_en"}}, Case{"korek2", {}}, Case{"puzzle huruf", {}}, Case{"win", {}},
                   Case{"", {}}}) {
        root.stopSfx();
        root.playSfx(c.name);
        EXPECT_EQ(Playing(root), c.playing) << "'" << c.name << "'";
    }
    // Only the first frame's request: unknown names stay silent.
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"AD LOADED XXX"});
}

TEST_F(RootSound, TheSameNameTwiceRestartsItsSoundInsteadOfLayering) {
    root.playSfx("button");
    platform.Seconds(0.3f);
    // Finds the channel by its clip and keeps the pointer, so the time read after the second
    // request is that of the same channel.
    auto* button = [&]() -> const AudioSource* {
        for (auto* s : root.gameObject().GetComponents<AudioSource>())
            if (s->isPlaying() && s->clip && s->clip->name == "button") return s;
        return nullptr;
    }();
    ASSERT_NE(button, nullptr);
    // Shows that 0.3 seconds of play really moved the position; without this the later check near
    // zero would prove nothing.
    EXPECT_GT(button->time(), 0.25f);
    root.playSfx("button");
    EXPECT_LT(button->time(), 0.05f);
    EXPECT_EQ(Playing(root), Names{"button"});
}

TEST_F(RootSound, LetterNamesTakeOneCapitalOrSmallLetter) {
    struct Case {
        const char* nama;
        Names playing;
    };
    // Either case of a letter leads to the clip named with the capital, so "b" plays huruf_B. More
    // than one character, or a digit, plays nothing.
    for (Case c : {Case{"A", {"huruf_A"}}, Case{"b", {"huruf_B"}}, Case{"B", {"huruf_B"}}, Case{"z", {"huruf_Z"}},
                   Case{"AB", {}}, Case{"", {}}, Case{"1", {}}, Case{"Kupu-kupu", {}}}) {
        root.stopSfx();
        root.playNamaHuruf(c.nama);
        EXPECT_EQ(Playing(root), c.playing) << "'" << c.nama << "'";
    }
}

TEST_F(RootSound, ObjectNamesTakeTheCapitalLetterOrTheObjectsName) {
    struct Case {
        const char* nama;
        Names playing;
    };
    // Unlike letter names, a small letter is refused here. "Jeruk " with its trailing space is
    // silent, so a capital first letter alone is not enough.
    for (Case c : {Case{"K", {"objek_K"}}, Case{"Kupu-kupu", {"objek_K"}}, Case{"Alpukat", {"objek_A"}},
                   Case{"Zebra", {"objek_Z"}}, Case{"Quince", {"objek_Q"}}, Case{"k", {}}, Case{"kupu-kupu", {}},
                   Case{"Jeruk ", {}}, Case{"", {}}}) {
        root.stopSfx();
        root.playNamaObjek(c.nama);
        EXPECT_EQ(Playing(root), c.playing) << "'" << c.nama << "'";
    }
}

TEST_F(RootSound, ANewNameCutsOffTheNameStillSounding) {
    root.playNamaHuruf("A");
    platform.Seconds(0.2f);
    root.playNamaHuruf("C");
    EXPECT_EQ(Playing(root), Names{"huruf_C"});
}

TEST_F(RootSound, PraiseNumbersPickTheLanguagesRecordings) {
    struct Case {
        int no;
        Names playing;
    };
    // Numbers 1 to 4 play pujian1 to pujian4, and 5 to 8 play pujianE with 4 taken off, so 8 plays
    // pujianE4. Others play nothing.
    for (Case c : {Case{0, {}}, Case{1, {"pujian1"}}, Case{4, {"pujian4"}}, Case{5, {"pujianE1"}},
                   Case{8, {"pujianE4"}}, Case{9, {}}, Case{-3, {}}}) {
        root.stopSfx();
        root.pujianSfx(c.no);
        EXPECT_EQ(Playing(root), c.playing) << c.no;
    }
}

TEST_F(RootSound, MusicSwitchOffFreezesTheClipAndPlayMusicResumesIt) {
    const AudioSource* music = RootInspector::music(root);
    ASSERT_NE(music, nullptr);
    root.ChangeMusic(0);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->clip->name, "menu");

    root.soundOn = false;
    root.PlayMusic(false);
    // A change of music while sound is off is dropped, not kept for later: the clip stays menu,
    // and menu is what resumes below.
    root.ChangeMusic(1);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(music->clip->name, "menu");

    root.soundOn = true;
    root.PlayMusic(true);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->clip->name, "menu");

    root.ChangeMusic(1);
    EXPECT_EQ(music->clip->name, "game");
    // Moves the piece well past 0.05 seconds, so the low time checked below can only come from a
    // restart.
    platform.Seconds(0.5f);
    root.ChangeMusic(1);  // the same piece starts over
    EXPECT_LT(music->time(), 0.05f);
}

TEST_F(RootSound, MusicOutsideTheListIsIgnoredWithAWarning) {
    root.ChangeMusic(0);
    root.ChangeMusic(2);
    root.ChangeMusic(-1);
    EXPECT_EQ(RootInspector::music(root)->clip->name, "menu");
    // The list holds pieces 0 and 1, so 2 and -1 each give one warning.
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 2);
}

TEST_F(RootSound, StopSfxStopsEveryEffectNameAndPraiseButNotTheMusic) {
    root.ChangeMusic(0);
    root.playSfx("salah");
    root.playNamaHuruf("A");
    root.playNamaObjek("B");
    root.pujianSfx(6);
    // The five are menu, salah, huruf_A, objek_B and pujianE2. A letter and an object can
    // therefore sound together, while a new letter cuts off the letter before it.
    EXPECT_EQ(Playing(root).size(), 5u);
    root.stopSfx();
    EXPECT_EQ(Playing(root), Names{"menu"});
}
