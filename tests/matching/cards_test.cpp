// What a card shows and says, from the level and the question order.
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "engine/ui/image.h"

namespace {

TEST(LabelTable, HoldsTheAlphabetAndThenAToG) {
    const auto table = Shape2::LabelTable();
    // 26 letters and then 7 more. The highest index a card can reach from a plain order is 30 + 2
    // = 32, the last entry.
    ASSERT_EQ(table.size(), 33u);
    const std::vector<std::pair<int, const char*>> entries{{0, "A  a"}, {1, "B  b"}, {25, "Z  z"}, {26, "A  a"},
                                                           {32, "G  g"}};
    for (auto [i, label] : entries) EXPECT_EQ(table[i], label) << i;
}

// A card of each kind (and one of neither) with a text, a picture holder and the 33 pictures.
struct CardScene : support::AppFixture {
    CardScene() {
        SceneWithRoot("Cards", [] {
            std::vector<engine::SpritePtr> pictures;
            for (int i = 0; i < 33; ++i) {
                auto sprite = std::make_shared<engine::Sprite>();
                // The name carries the index, so a test can read from the sprite which entry was
                // picked.
                sprite->name = "pic" + std::to_string(i);
                pictures.push_back(sprite);
            }
            // The third kind is neither left nor right and must show nothing.
            for (const char* jenis : {"kiri", "kanan", "atas"}) {
                auto& go = engine::GameObject::Create(jenis);
                auto& card = go.AddComponent<Shape2>();
                card.jenis = jenis;
                // The same number on all three, so each card's index is the order entry of the
                // level plus 2.
                card.no = 2;
                card.gambar = pictures;
                card.textShow = engine::GameObject::Create("Text", &go.transform()).AddComponent<engine::Text>();
                auto& holder = engine::GameObject::Create("Holder", &go.transform());
                // The image sits below the holder and not on it, so it has to be found through the
                // children, as Picture() does.
                engine::GameObject::Create("Picture", &holder.transform()).AddComponent<engine::Image>();
                card.imageShow = holder;
            }
        });
    }
    void Start(int tingkat, std::vector<int> order) {
        engine.Boot("Cards");
        // Set between the boot and the first frame, because the cards pick their entry in that
        // frame.
        root().tingkat = tingkat;
        root().noAcakGambar = std::move(order);
        platform.Frames(1);
    }
    static Shape2& card(const char* name) { return *engine::GameObject::Find(name)->GetComponent<Shape2>(); }
    static std::string Picture(const char* name) {
        auto* image = card(name).imageShow->GetComponentInChildren<engine::Image>();
        // An image without a sprite gives the empty text, so "no picture" can be compared like a
        // name.
        return image->sprite ? image->sprite->name : "";
    }
};

// The index is firstOfWindow + 2; label and picture must both come from it.
struct CardCase {
    int tingkat;
    int firstOfWindow;  // the order entry the level reads
    const char* label;  // for no = 2
    int index;
};

class CardStart : public CardScene, public testing::TestWithParam<CardCase> {};

TEST_P(CardStart, ShowsTheLevelsEntryOfTheTable) {
    const CardCase c = GetParam();
    // All other entries are 1, so a card that read the wrong one would land on 1 + 2 = 3, "D  d",
    // and fail the cases that expect another letter.
    std::vector<int> order(30, 1);
    // Where the level's window begins: 0 for level 1, 3 for level 2 and 27 for level 10.
    order[static_cast<std::size_t>(c.tingkat * 3 - 3)] = c.firstOfWindow;
    Start(c.tingkat, order);
    // A left card shows the text only, a right card the picture only, and the third kind neither.
    EXPECT_EQ(card("kiri").textShow->text, c.label);
    EXPECT_EQ(Picture("kiri"), "");
    EXPECT_EQ(card("kanan").textShow->text, "");
    EXPECT_EQ(Picture("kanan"), "pic" + std::to_string(c.index));
    EXPECT_EQ(card("atas").textShow->text, "");
    EXPECT_EQ(Picture("atas"), "");
    for (const char* name : {"kiri", "kanan", "atas"}) {
        // The label is kept in s whatever the card shows, even by the kind that shows nothing.
        EXPECT_EQ(card(name).s, c.label) << name;
        EXPECT_FALSE(card(name).connected) << name;
    }
}

// The first case traced: level 1 reads entry 0, which holds 7; 7 + 2 = 9 is the tenth letter, J,
// and pic9.
INSTANTIATE_TEST_SUITE_P(Levels, CardStart,
                         testing::Values(CardCase{1, 7, "J  j", 9},     // level 1 reads entry 0
                                         CardCase{1, 30, "G  g", 32},   // the last entry of the table
                                         CardCase{2, 24, "A  a", 26},   // level 2 reads entry 3
                                         CardCase{10, 1, "D  d", 3}));  // level 10 reads entry 27

TEST(CardStartFaults, AnIndexPastTheTableIsClamped) {
    CardScene f;
    // 31 + 2 = 33 is one past the last index, 32, so the card falls back to the last entry, "G
    // g", and logs it.
    f.Start(1, {31});
    EXPECT_EQ(CardScene::card("kiri").s, "G  g");
    EXPECT_TRUE(Logged(f.log, "outside the table"));
}

TEST(CardStartFaults, AMissingOrderIsReplacedByThePlainOne) {
    CardScene g;
    g.engine.Boot("Cards");
    // The order has to be taken away after the boot and before the first frame, so Start, which
    // sets one, is of no use here.
    g.root().noAcakGambar.reset();
    g.platform.Frames(1);
    EXPECT_EQ(CardScene::card("kiri").s, "D  d");  // the plain order 1, 2, ...: entry 1 + 2
    EXPECT_TRUE(Logged(g.log, "no question order covers level 1"));
}

TEST(CardSounds, BothKindsSayTheLetterAndThenItsObject) {
    BoardFixture f;
    f.Start();
    for (const char* name : {"kiri2", "kanan2"}) {
        // Cleared for each card, so that the second card's sounds are counted from zero.
        f.audio().Clear();
        BoardFixture::card(name).mainkanSuaraHuruf();
        EXPECT_EQ(f.audio().Started(), (std::vector<std::string>{"huruf_D"})) << name;
        // The object's sound must wait: it has not begun after 0.45 seconds and has begun after
        // 0.55. The letter alone starts at once.
        f.platform.Seconds(0.45f);
        EXPECT_EQ(f.audio().StartCount("objek_D"), 0) << name;
        f.platform.Seconds(0.1f);
        EXPECT_EQ(f.audio().StartCount("objek_D"), 1) << name;
    }
}

TEST(CardColour, TintsTheBorderAndTheText) {
    CardScene f;
    f.Start(1, {1});
    auto& card = CardScene::card("kiri");
    // Added after the first frame, so SetColor has to find the border when it is called; a list
    // collected at the start would miss it.
    auto& border = engine::GameObject::Create("Border", &card.transform()).AddComponent<engine::Image>();
    card.SetColor({0, 1, 0, 1});
    EXPECT_EQ(border.color, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(card.textShow->color, (engine::Color{0, 1, 0, 1}));
}

}  // namespace
