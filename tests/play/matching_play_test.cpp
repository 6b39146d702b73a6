// Whole games of the matching scene, walked in from the game selection: ten levels of three pairs
// drawn by dragging, the score, best score and stars, and the ways out.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/object_names.h"
#include "engine/anim/animator.h"
#include "engine/render/draw_list_builder.h"
#include "engine/ui/rect_transform.h"
#include "matching/game_manager2.h"
#include "matching/menjodohkan_game_controller.h"
#include "matching/shape2.h"
#include "menu_play_fixture.h"

using namespace engine;

namespace {

struct MatchingPlay : MenuPlay {
    // The game selection, then the matching card, with a seeded question order; false when the
    // game did not open.
    [[nodiscard]] bool Enter(std::uint32_t seed) { return TapCardSeeded("MenjodohkanPress", seed) && WaitForLevel(); }
    MenjodohkanGameController& ctrl() { return The<MenjodohkanGameController>(); }

    // Runs until a fresh level (a new engine object) is on screen and uncovered.
    bool WaitForLevel(GameManager2* old = nullptr, float limitSeconds = 6) {
        Ref<GameManager2> previous(old);
        const int frames = static_cast<int>(limitSeconds / platform.step());
        for (int i = 0; i < frames; ++i) {
            platform.Frames(1);
            GameManager2* now = GameManager2::instance();
            if (now && !previous && !Covered() && active() == "GameMenjodohkan") {
                platform.Frames(1);
                return true;
            }
        }
        return false;
    }

    // The picture card whose object starts with the letter card's letter.
    std::string PartnerOf(const std::string& kiri) {
        const std::string letter = TextOf(kiri).substr(0, 1);
        for (int no = 0; no < 3; ++no) {
            const std::string kanan = "kanan" + std::to_string(no);
            auto* shown = Object(kanan).transform().Find("Picture");
            auto* image = shown ? shown->GetComponent<Image>() : nullptr;
            SpritePtr picture = image ? image->sprite : nullptr;
            if (picture && app::ObjectIndex(picture->name) == app::LetterIndex(letter)) return kanan;
        }
        return "";
    }
    std::string NotPartnerOf(const std::string& kiri) {
        const std::string right = PartnerOf(kiri);
        return right == "kanan0" ? "kanan1" : "kanan0";
    }
    void DragCards(const std::string& from, const std::string& to) {
        ASSERT_NE(GameObject::Find(from), nullptr) << from;
        ASSERT_NE(GameObject::Find(to), nullptr) << "'" << to << "'";
        platform.Drag(ScreenPointOf(*GameObject::Find(from)), ScreenPointOf(*GameObject::Find(to)), 0.3f);
        platform.Frames(2);
    }
    // One level: optionally a wrong move first, then each letter to its picture.
    void PlayLevel(bool wrongFirst) {
        if (wrongFirst) DragCards("kiri0", NotPartnerOf("kiri0"));
        for (int no = 0; no < 3; ++no) {
            const std::string kiri = "kiri" + std::to_string(no);
            const std::string kanan = PartnerOf(kiri);
            ASSERT_FALSE(kanan.empty()) << kiri << " shows " << TextOf(kiri);
            DragCards(kiri, kanan);
        }
    }
};

struct GameCase {
    bool wrongEachLevel;
    int score;
    const char* stars;
};

class MatchingGame : public MatchingPlay, public testing::TestWithParam<GameCase> {};

TEST_P(MatchingGame, TenLevelsToTheEndBox) {
    const GameCase c = GetParam();
    ASSERT_TRUE(Enter(4321));
    engine.prefs().DeleteKey("BestScoreMenjodohkan");
    std::vector<std::string> shown;  // every letter card of the game, in order
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(ctrl().lvShow->text, "Level " + std::to_string(level));
        for (int d = 0; d < 10; ++d) EXPECT_EQ(ctrl().buletanObject[d]->activeSelf(), d < level) << "dot " << d;
        // No letter comes back until all 26 were shown; then the game's first four, one at a time.
        for (int no = 0; no < 3; ++no) {
            const std::string label = TextOf("kiri" + std::to_string(no));
            const auto seen = std::find(shown.begin(), shown.end(), label);
            if (shown.size() < 26) {
                EXPECT_EQ(seen, shown.end()) << label << " again";
            } else {
                EXPECT_EQ(label, shown[shown.size() - 26]);
            }
            shown.push_back(label);
        }
        GameManager2* gm = GameManager2::instance();
        PlayLevel(c.wrongEachLevel);
        ASSERT_EQ(GameObject::FindGameObjectsWithTag("Line").size(), 3u);
        if (level < 10) {
            ASSERT_TRUE(WaitForLevel(gm)) << "level " << level + 1 << " did not come";
        }
    }
    platform.Seconds(2);
    EXPECT_TRUE(ctrl().EndBox->activeSelf());
    EXPECT_EQ(root().tingkat, 11);
    EXPECT_EQ(root().kesalahan, c.wrongEachLevel ? 10 : 0);
    EXPECT_EQ(TextOf("EndScore"), " " + std::to_string(c.score));
    EXPECT_EQ(TextOf("EndBest"), " " + std::to_string(c.score));
    EXPECT_EQ(ctrl().Bintang->currentState(), c.stars);
    EXPECT_EQ(engine.prefs().GetInt("BestScoreMenjodohkan", -1), c.score);
    EXPECT_EQ(audio().StartCount("menjodohkan"), 1) << "the introduction plays once a game";
    // The end box stays: nothing reloads after the tenth level.
    platform.Seconds(3);
    EXPECT_TRUE(ctrl().EndBox->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Games, MatchingGame,
                         testing::Values(GameCase{false, 100, "Bintang3"}, GameCase{true, 80, "Bintang3"}));

TEST(MatchingPlayScreen, CardsAreBigAndTheColumnsApart) {
    MatchingPlay f;
    ASSERT_TRUE(f.Enter(5));
    for (const char* name : {"kiri0", "kanan2"}) {
        auto* rect = dynamic_cast<RectTransform*>(&f.Object(name).transform());
        ASSERT_NE(rect, nullptr);
        EXPECT_GE(rect->sizeDelta.x, 200) << name;
        EXPECT_GE(rect->sizeDelta.y, 200) << name;
    }
    const float gap = MenuPlay::ScreenPointOf(*GameObject::Find("kanan0")).x -
                      MenuPlay::ScreenPointOf(*GameObject::Find("kiri0")).x;
    EXPECT_GT(gap, Screen::width() * 0.35f);
}

TEST(MatchingPlayScreen, AReleaseInTheGapCountsNothingAndLeavesNoArrow) {
    MatchingPlay f;
    ASSERT_TRUE(f.Enter(6));
    const Vector2 from = MenuPlay::ScreenPointOf(*GameObject::Find("kiri1"));
    f.platform.Drag(from, {Screen::width() * 0.5f, from.y + 40}, 0.3f);
    f.platform.Seconds(1.5f);
    EXPECT_EQ(f.root().kesalahan, 0);
    EXPECT_FALSE(f.Shown("LineArrow"));
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Line").empty());
}

TEST(MatchingPlayScreen, TrashAndRestartClearTheBoard) {
    MatchingPlay f;
    ASSERT_TRUE(f.Enter(8));
    f.DragCards("kiri0", f.PartnerOf("kiri0"));
    ASSERT_EQ(GameObject::FindGameObjectsWithTag("Line").size(), 1u);
    ASSERT_TRUE(f.Tap("ShowTrashConfirmDialog"));
    f.platform.Frames(20);
    ASSERT_TRUE(f.Tap("NoButton"));
    f.platform.Frames(20);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Line").size(), 1u);
    ASSERT_TRUE(f.Tap("ShowTrashConfirmDialog"));
    f.platform.Frames(20);
    ASSERT_TRUE(f.Tap("YesButton"));
    f.platform.Frames(20);
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Line").empty());
    EXPECT_FALSE(f.Shown("YesButton"));
    // The board takes pairs again, and restart brings the same level back.
    f.DragCards("kiri2", f.PartnerOf("kiri2"));
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Line").size(), 1u);
    GameManager2* gm = GameManager2::instance();
    ASSERT_TRUE(f.Tap("RestartClickEvent"));
    ASSERT_TRUE(f.WaitForLevel(gm));
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Line").empty());
    EXPECT_EQ(f.TextOf("lvShow"), "Level 1");
}

TEST(MatchingPlayScreen, BackReturnsToTheGameSelectionAndANewGameIntroducesItselfAgain) {
    MatchingPlay f;
    ASSERT_TRUE(f.Enter(9));
    f.PlayLevel(true);
    ASSERT_TRUE(f.WaitForLevel(GameManager2::instance()));
    ASSERT_EQ(f.root().tingkat, 2);
    ASSERT_TRUE(f.Tap("BackPress"));
    ASSERT_TRUE(f.WaitFor("PilihPermainan"));
    EXPECT_EQ(f.root().tingkat, 1);
    EXPECT_EQ(f.root().kesalahan, 0);
    EXPECT_TRUE(f.MusicIs("music/menu.wav"));
    ASSERT_TRUE(f.Tap("MenjodohkanPress"));
    ASSERT_TRUE(f.WaitForLevel());
    EXPECT_EQ(f.audio().StartCount("menjodohkan"), 2);
    EXPECT_EQ(f.TextOf("lvShow"), "Level 1");
}

// A still screen sleeps between frames (and a busy one draws slowly), so a quick mouse drag after a
// pair can arrive whole between two frames: the press, the moves and the release. Each press and
// release must still land where it happened.
TEST(MatchingPlayScreen, ADragThatArrivesBetweenTwoFramesStillEndsInALineOrAMistake) {
    struct Case {
        const char* what;
        bool partner;
        bool releaseInTheSameBatch;
    } cases[] = {
        {"to the partner, released a frame later", true, false},
        {"to the partner, released with the moves", true, true},
        {"to a wrong card, released a frame later", false, false},
        {"to a wrong card, released with the moves", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MatchingPlay f;
        ASSERT_TRUE(f.Enter(11));
        f.DragCards("kiri0", f.PartnerOf("kiri0"));
        ASSERT_EQ(GameObject::FindGameObjectsWithTag("Line").size(), 1u);
        f.platform.Seconds(0.7f);
        const Vector2 from = MenuPlay::ScreenPointOf(*GameObject::Find("kiri1"));
        // The wrong card is an open one: kiri2's picture.
        const Vector2 to = MenuPlay::ScreenPointOf(*GameObject::Find(f.PartnerOf(c.partner ? "kiri1" : "kiri2")));
        f.platform.PointerMove(from);
        f.platform.PointerDown(from);
        for (int k = 1; k <= 8; ++k) f.platform.PointerMove(Vector2::Lerp(from, to, k / 8.0f));
        if (!c.releaseInTheSameBatch) f.platform.Frames(1);
        f.platform.PointerUp(to);
        f.platform.Frames(3);
        EXPECT_EQ(GameObject::FindGameObjectsWithTag("Line").size(), c.partner ? 2u : 1u);
        EXPECT_EQ(f.root().kesalahan, c.partner ? 0 : 1);
    }
}

// A tap on a letter card and then one on a picture card is the move a drawn line makes: the same
// line and sound for the pair, the same wrong move for another picture. Whichever way it is made.
TEST(MatchingPlayScreen, TapTapMakesTheSameMoveAsADrag) {
    struct Case {
        const char* what;
        bool tap;      // tap-tap, else a drag
        bool partner;  // to the letter's picture, else to another
    };
    for (const Case c : {Case{"tapped pair", true, true}, Case{"tapped wrong pair", true, false},
                         Case{"drawn pair", false, true}, Case{"drawn wrong pair", false, false}}) {
        SCOPED_TRACE(c.what);
        MatchingPlay f;
        ASSERT_TRUE(f.Enter(12));
        const std::string to = c.partner ? f.PartnerOf("kiri1") : f.NotPartnerOf("kiri1");
        f.audio().Clear();
        if (c.tap) {
            ASSERT_TRUE(f.Tap("kiri1"));
            ASSERT_TRUE(f.Tap(to));
            f.platform.Frames(2);
        } else {
            f.DragCards("kiri1", to);
        }
        const auto lines = GameObject::FindGameObjectsWithTag("Line");
        ASSERT_EQ(lines.size(), c.partner ? 1u : 0u);
        if (c.partner) {
            EXPECT_EQ(lines[0]->name, "Line kiri1 => " + to);
        }
        auto& kiri = *f.Object("kiri1").GetComponent<Shape2>();
        auto& kanan = *f.Object(to).GetComponent<Shape2>();
        EXPECT_EQ(kiri.connected, c.partner);
        EXPECT_EQ(kanan.connected, c.partner);
        EXPECT_EQ(f.root().kesalahan, c.partner ? 0 : 1);
        EXPECT_EQ(f.audio().StartCount("salah"), c.partner ? 0 : 1);
        EXPECT_FALSE(kiri.lifted() || kanan.lifted()) << "the choice is let go after the move";
        EXPECT_FALSE(GameManager2::instance()->chosen);
    }
}

// The first tap lifts the card; tapping it again, or anything but a card, lets it go; a tap on a
// card of the same column moves the choice there; a connected card is not chosen.
TEST(MatchingPlayScreen, AChosenCardLiftsAndIsLetGo) {
    MatchingPlay f;
    ASSERT_TRUE(f.Enter(13));
    auto& gm = *GameManager2::instance();
    auto card = [&](const std::string& name) -> Shape2& { return *f.Object(name).GetComponent<Shape2>(); };
    const Vector3 rest = card("kanan0").transform().localScale;

    ASSERT_TRUE(f.Tap("kanan0"));
    EXPECT_EQ(gm.chosen.get(), &card("kanan0"));
    EXPECT_TRUE(card("kanan0").lifted());
    EXPECT_GT(card("kanan0").transform().localScale.x, rest.x);
    ASSERT_TRUE(f.Tap("kanan0"));
    EXPECT_FALSE(gm.chosen);
    EXPECT_FALSE(card("kanan0").lifted());
    EXPECT_EQ(card("kanan0").transform().localScale.x, rest.x);

    ASSERT_TRUE(f.Tap("kanan0"));
    ASSERT_TRUE(f.Tap("kanan2"));
    EXPECT_EQ(gm.chosen.get(), &card("kanan2")) << "the same column: the choice moves";
    EXPECT_FALSE(card("kanan0").lifted());
    f.platform.Tap({Screen::width() * 0.5f, Screen::height() * 0.5f});
    f.platform.Frames(2);
    EXPECT_FALSE(gm.chosen) << "a tap elsewhere lets it go";
    EXPECT_FALSE(card("kanan2").lifted());
    EXPECT_EQ(f.root().kesalahan, 0);

    // From the picture's side too, and a joined card takes no choice.
    const std::string kanan = f.PartnerOf("kiri0");
    ASSERT_TRUE(f.Tap(kanan));
    ASSERT_TRUE(f.Tap("kiri0"));
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Line").size(), 1u);
    ASSERT_TRUE(f.Tap("kiri0"));
    EXPECT_FALSE(gm.chosen);
}

// On every screen shape the cards' pictures and letters (a tail like g's included) stay inside the
// card's inner frame, where its cream fill ends.
TEST(MatchingPlayScreen, PicturesAndLettersStayInsideTheCardsInnerFrame) {
    const std::pair<int, int> shapes[] = {{2340, 1080}, {2048, 1536}, {2400, 1080}, {1280, 800}, {800, 480}};
    for (const auto& [width, height] : shapes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        MatchingPlay f;
        f.engine.SetScreenSize(width, height);
        ASSERT_TRUE(f.Enter(14));
        f.platform.Seconds(0.5f);
        struct Box {
            Vector3 lo, hi;
        };
        std::vector<Box> fills;
        for (const char* jenis : {"kiri", "kanan"})
            for (int no = 0; no < 3; ++no) {
                std::array<Vector3, 4> c;
                auto* fill = f.Object(jenis + std::to_string(no)).transform().Find("Fill");
                ASSERT_TRUE(fill);
                static_cast<RectTransform*>(fill)->GetWorldCorners(c);
                fills.push_back({c[0], c[2]});
            }
        // A letter's ink reaches about 0.6 of its size above and below the middle of its line.
        constexpr float kInk = 0.6f;
        int checked = 0;
        for (const DrawCommand& cmd : f.engine.service<DrawListBuilder>().Build().commands) {
            if (cmd.source != "Picture" && cmd.source != "Text") continue;
            Vector2 lo, hi;
            if (cmd.isText) {
                const float middle = (cmd.rectMin.y + cmd.rectMax.y) / 2;
                lo = {cmd.rectMin.x, middle - kInk * cmd.fontSize};
                hi = {cmd.rectMax.x, middle + kInk * cmd.fontSize};
            } else {
                if (cmd.triangles.empty()) continue;
                lo = hi = {cmd.triangles[0].position.x, cmd.triangles[0].position.y};
                for (const DrawVertex& v : cmd.triangles) {
                    lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
                    hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
                }
            }
            const Vector2 mid = (lo + hi) * 0.5f;
            for (const Box& b : fills) {
                if (mid.x < b.lo.x || mid.x > b.hi.x || mid.y < b.lo.y || mid.y > b.hi.y) continue;
                ++checked;
                EXPECT_GE(lo.y, b.lo.y) << cmd.source << " " << cmd.text;
                EXPECT_LE(hi.y, b.hi.y) << cmd.source << " " << cmd.text;
                if (!cmd.isText) {
                    EXPECT_GE(lo.x, b.lo.x) << cmd.source;
                    EXPECT_LE(hi.x, b.hi.x) << cmd.source;
                }
            }
        }
        EXPECT_EQ(checked, 6) << "three letters and three pictures";
    }
}

// The trash question's picture and answers lie inside its frame, clear of the frame's band.
TEST(MatchingPlayScreen, TheTrashQuestionsButtonsAreInsideItsFrame) {
    MatchingPlay f;
    ASSERT_TRUE(f.Enter(15));
    ASSERT_TRUE(f.Tap("ShowTrashConfirmDialog"));
    f.platform.Seconds(0.5f);
    auto corners = [](const Transform& t) {
        std::array<Vector3, 4> c;
        static_cast<const RectTransform&>(t).GetWorldCorners(c);
        return std::pair<Vector3, Vector3>{c[0], c[2]};
    };
    auto* panel = f.Object("TrashConfirmDialog").transform().Find("Panel");
    ASSERT_TRUE(panel);
    const auto [lo, hi] = corners(*panel);
    const float band = 40 * (hi.y - lo.y) / 520;  // the frame's band, in the panel's 520 units
    for (const char* name : {"YesButton", "NoButton", "Trash"}) {
        auto* part = panel->Find(name);
        ASSERT_TRUE(part) << name;
        const auto [a, b] = corners(*part);
        EXPECT_GE(a.x, lo.x + band) << name;
        EXPECT_GE(a.y, lo.y + band) << name;
        EXPECT_LE(b.x, hi.x - band) << name;
        EXPECT_LE(b.y, hi.y - band) << name;
    }
}

}  // namespace
