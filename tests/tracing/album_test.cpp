// The album: what each letter button shows for the saved progress, the pages, the opening page.
#include <gtest/gtest.h>

#include <functional>

#include "album_fixture.h"
#include "tracing/data_manager.h"

using namespace album_test;

namespace {

// Checks the opened album against progress stored beforehand. The progress test walks a table of
// cases, each with its own fixture: it stores progress, opens the album, then compares the texts,
// the pictures, the flags on the buttons and the locks in the catalogue. The other tests use this
// fixture to open one album and look at its pages, letter copies, stroke colours and presses, or
// at what happens with no letters or no pointers. The last test boots a scene of its own without
// any album.
struct Album : AlbumFixture, ::testing::Test {};

struct ProgressCase {
    const char* name;
    // Runs on a fixture that is not open yet, so whatever it writes is already stored when the
    // album is built.
    std::function<void(AlbumFixture&)> store;
    std::string stars;     // the stars total
    std::string counter;   // the page counter
    std::string open;      // per letter 0..14: 'o' open (stars showing), 'x' locked (lock and cover)
    std::string letter0;   // the star pictures of letter 0
};

}  // namespace

TEST(AlbumProgress, EachLetterShowsItsLockOrStarsAndTheAlbumOpensOnThePageToTraceNext) {
    // Totals are out of 26 x 3 = 78. Done(12) gives 13 x 3 = 39 stars, and letter 13 is next; 13 /
    // 12 is page index 1, shown as "2/3". Done(25, 2) gives 26 x 2 = 52, and with no letter left
    // to do the album opens on its first page.
    const ProgressCase cases[] = {
        {"fresh install", [](AlbumFixture&) {}, "0/78", "1/3", "oxxxxxxxxxxxxxx", "..."},
        {"letters 0-12 done, 13 open", [](AlbumFixture& f) { f.Done(12); }, "39/78", "2/3", "oooooooooooooox",
         "***"},
        {"every letter done", [](AlbumFixture& f) { f.Done(25, 2); }, "52/78", "1/3", "ooooooooooooooo", "**."},
        {"letter 0 stored as locked", [](AlbumFixture& f) { f.Lock(0, true); }, "0/78", "1/3", "oxxxxxxxxxxxxxx",
         "..."},
        {"stars outside 1..3", [](AlbumFixture& f) {
             // Neither 5 nor -1 counts as stars, so letter 0 shows none and the total of 3 comes
             // from letter 2 alone.
             f.Stars(0, 5);
             f.Stars(1, -1);
             f.Lock(1, false);
             f.Stars(2, 3);
             f.Lock(2, false);
         },
         "3/78", "1/3", "oooxxxxxxxxxxxx", "..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made inside the loop, so progress stored for one case is not carried on to the next by
        // the fixture.
        AlbumFixture f;
        c.store(f);
        f.Open();
        EXPECT_EQ(AlbumFixture::TextOf("collectedStarsText"), c.stars);
        EXPECT_EQ(AlbumFixture::TextOf("currentGroupText"), c.counter);
        EXPECT_EQ(AlbumFixture::StarPictures(0), c.letter0);
        const std::string& open = c.open;
        // Fifteen letters cover the whole first page and three of the second, enough to reach the
        // change from open letter 13 to locked letter 14.
        for (int i = 0; i < 15; ++i) {
            // Pages far from the one shown have their buttons off: read the flags, not the search.
            auto& page = *f.slider().groups[static_cast<std::size_t>(i / 12)];
            // Letter 13 is child 1 of page index 1: 13 / 12 = 1 and 13 % 12 = 1.
            GameObject& button = page.transform().GetChild(i % 12)->gameObject();
            const std::string id = "Shape-" + std::to_string(i);
            // An assertion, because the checks below mean nothing if the position holds another
            // letter's button.
            ASSERT_EQ(button.name, id);
            const bool isOpen = open[static_cast<std::size_t>(i)] == 'o';
            auto shows = [&](const char* part) { return button.transform().Find(part)->gameObject().activeSelf(); };
            EXPECT_EQ(shows("Stars"), isOpen) << id;
            EXPECT_EQ(shows("Lock"), !isOpen) << id;
            EXPECT_EQ(shows("Cover"), !isOpen) << id;
            // The catalogue's record has to agree with what the button shows.
            EXPECT_EQ(f.catalogue().shapes[static_cast<std::size_t>(i)].isLocked, !isOpen) << id;
        }
    }
}

TEST_F(Album, TwentySixLettersMakeThreeNamedPagesOfTwelveTwelveAndTwoWithAPointerEach) {
    Open();
    ASSERT_EQ(slider().groups.size(), 3u);
    const char* pages[] = {"Group-01", "Group-02", "Group-03"};
    const int counts[] = {12, 12, 2};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(slider().groups[k]->name, pages[k]);
        EXPECT_EQ(slider().groups[k]->GetComponent<Group>()->Index, k);
        EXPECT_EQ(slider().groups[k]->transform().childCount(), counts[k]);
        EXPECT_EQ(slider().pointers[k]->name, "Pointer-0" + std::to_string(k + 1));
        // Compares addresses: the pointer must refer to the very Group component of the page with
        // the same index.
        EXPECT_EQ(slider().pointers[k]->GetComponent<Pointer>()->group.get(), slider().groups[k]->GetComponent<Group>());
    }
    // Ids run on across pages: 2 x 12 + 1 = 25 is the second letter of the last page, and 12 is
    // the first of the middle one.
    EXPECT_EQ(slider().groups[2]->transform().GetChild(1)->gameObject().name, "Shape-25");
    EXPECT_EQ(slider().groups[1]->transform().GetChild(0)->gameObject().GetComponent<TableShape>()->ID, 12);
    EXPECT_TRUE(log.Contains("New shapes have been created"));
    EXPECT_FALSE(Child("Canvas", "Loading")->activeSelf());
}

TEST_F(Album, TheLetterCopiesAreStillPicturesFittedIntoTheirButtons) {
    Open();
    GameObject& copy = *Child("Shape-0", "Content/L-Test");
    EXPECT_FALSE(copy.GetComponent<Shape>()->enabled());
    for (auto* animator : copy.GetComponentsInChildren<Animator>(true)) EXPECT_FALSE(animator->enabled());
    EXPECT_FALSE(Shows("Shape-0", "Content/L-Test/TracingHand"));
    EXPECT_FALSE(Shows("Shape-0", "Content/L-Test/Collider"));
    // A 100 x 200 letter in an 80 x 80 holder, with a margin of 8 %.
    EXPECT_FLOAT_EQ(copy.transform().localScale.x, 0.4f * 0.92f);
    // The ratios are 80 / 100 = 0.8 and 80 / 200 = 0.4. The smaller one is used on both axes so
    // that the letter fits and keeps its proportions; less the margin, that is 0.368.
    EXPECT_FLOAT_EQ(copy.transform().localScale.y, 0.4f * 0.92f);
}

TEST_F(Album, AStoredStrokeColourShowsFilledInItWithItsMarkersHidden) {
    const Color blue{0.2f, 0.4f, 1, 0.5f};
    // The four numbers are red, green, blue and alpha, and the comparison with blue below includes
    // the alpha.
    engine.prefs().SetString("Shape-huruf0-Path-1-2", "0.2,0.4,1,0.5");
    engine.prefs().SetString("Shape-angka0-Path-2-3", "1,0,0,1");  // the other set's: not this album's
    Open();
    auto fill = [](const char* stroke) { return Child("Shape-0", std::string("Content/L-Test/Paths/") + stroke + "/Fill")->GetComponent<Image>(); };
    EXPECT_FLOAT_EQ(fill("Path-1-2")->fillAmount(), 1);
    EXPECT_EQ(fill("Path-1-2")->color, blue);
    EXPECT_FALSE(Shows("Shape-0", "Content/L-Test/Paths/Path-1-2/Numbers/1"));
    EXPECT_FALSE(Shows("Shape-0", "Content/L-Test/Paths/Path-1-2/Start"));

    // Nothing is stored for this stroke under "huruf", so it stays empty and white with its number
    // showing. The start is hidden on both strokes.
    EXPECT_FLOAT_EQ(fill("Path-2-3")->fillAmount(), 0);
    EXPECT_EQ(fill("Path-2-3")->color, Color::white());
    EXPECT_TRUE(Shows("Shape-0", "Content/L-Test/Paths/Path-2-3/Numbers/1"));
    EXPECT_FALSE(Shows("Shape-0", "Content/L-Test/Paths/Path-2-3/Start"));
}

TEST_F(Album, ALockedLetterIgnoresItsPressAndAnOpenOneOpensTheTracingScene) {
    Open();
    // Neither press below could set 5, so finding it unchanged shows that the locked letter never
    // touched the selection.
    ShapesManager::Shape::selectedShapeID() = 5;
    Object("Shape-1").GetComponent<engine::Button>()->onClick.Invoke();
    // The same wait as after the second press, which does change the scene, so staying in "Album"
    // is not just a matter of looking too early.
    platform.Seconds(1.5f);
    EXPECT_EQ(active(), "Album");
    EXPECT_EQ(ShapesManager::Shape::selectedShapeID(), 5);

    Object("Shape-0").GetComponent<engine::Button>()->onClick.Invoke();
    platform.Seconds(1.5f);
    EXPECT_EQ(active(), "Tracing");
    EXPECT_EQ(ShapesManager::Shape::selectedShapeID(), 0);
}

TEST_F(Album, AnEmptyCatalogueBuildsNothingAndSaysSo) {
    Open({.letters = 0});
    EXPECT_TRUE(log.Contains("There are no Shapes found"));
    EXPECT_TRUE(log.Contains("No groups found"));
    EXPECT_EQ(TextOf("collectedStarsText"), "0/0");
    EXPECT_TRUE(slider().groups.empty());
    // With no pages there is nothing to move to; both calls must return without reaching into the
    // empty list, and the index stays 0.
    slider().NextGroup();
    slider().OnDragEnd();
    EXPECT_EQ(slider().currentGroupIndex, 0);
}

TEST_F(Album, WithoutAPointerTemplateThePagesComeWithoutPointers) {
    Open({.pointerTemplate = false});
    EXPECT_EQ(slider().groups.size(), 3u);
    EXPECT_TRUE(slider().pointers.empty());
    // Moving on must work with an empty pointer list, and the counter still advances.
    slider().NextGroup();
    EXPECT_EQ(TextOf("currentGroupText"), "2/3");
}

TEST_F(Album, AButtonPlacedByHandTakesItsIdFromItsName) {
    Register("Hand", [] {
        GameObject::Create("Shape-7").AddComponent<TableShape>();
        GameObject::Create("Shape-x").AddComponent<TableShape>();
        // The id is set before the first frame runs, so the expected 11 shows that a number
        // already given wins over the 3 in the name. A name without a number, like "Shape-x",
        // leaves -1.
        GameObject::Create("Shape-3").AddComponent<TableShape>().ID = 11;
    });
    engine.Boot("Hand");
    platform.Frames(1);
    EXPECT_EQ(Object("Shape-7").GetComponent<TableShape>()->ID, 7);
    EXPECT_EQ(Object("Shape-x").GetComponent<TableShape>()->ID, -1);
    EXPECT_EQ(Object("Shape-3").GetComponent<TableShape>()->ID, 11);
}
