// The main menu's notice for a parent when progress cannot be saved, on the real menu scene.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <unistd.h>

#include "menu_play_fixture.h"
#include "engine/ui/button.h"
#include "menus/save_notice.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Gives each test a real folder for its preferences file. The process id in the name keeps test
// processes running side by side apart, and the folder is removed with its contents after each
// test.
struct NoticePlay : MenuPlay, testing::Test {
    fs::path folder = fs::temp_directory_path() / ("abjad-notice-" + std::to_string(getpid()));
    NoticePlay() { fs::create_directories(folder); }
    ~NoticePlay() override { fs::remove_all(folder); }
    std::string prefsPath() const { return (folder / "prefs").string(); }
};

}  // namespace

TEST_F(NoticePlay, SavingNormallyShowsNothing) {
    // The preferences are replaced before Open, because Open writes the consent into whichever
    // ones the engine holds and the menu then starts with them.
    engine.SetPreferences(Preferences(prefsPath()));
    Open("Menu");
    EXPECT_FALSE(Shown("SaveNotice"));
}

TEST_F(NoticePlay, AnotherCopyIsToldInTheVoicesLanguageAndTheNoticeTakesNoTaps) {
    // Read-only access plays the part of a second running copy, and the menu is expected to report
    // it as AnotherCopy.
    engine.SetPreferences(Preferences(prefsPath(), Preferences::Access::ReadOnly));
    Open("Menu");
    ASSERT_TRUE(Shown("SaveNotice"));
    EXPECT_EQ(TextOf("SaveNotice"), SaveNotice::Words(Preferences::Problem::AnotherCopy, Root::kIndonesian));
    auto* notice = GameObject::Find("SaveNotice");
    // Both the picture and the text must ignore taps; either one alone could still catch a tap
    // meant for a button beneath.
    EXPECT_FALSE(notice->GetComponent<Image>()->raycastTarget);
    EXPECT_FALSE(notice->GetComponentInChildren<Text>()->raycastTarget);

    ASSERT_TRUE(Tap("OptionsPress"));
    ASSERT_TRUE(Tap("FlagPress"));
    // One frame is enough: the notice follows the language while the options are still open,
    // without a reload of the menu.
    platform.Frames(1);
    EXPECT_EQ(TextOf("SaveNotice"), SaveNotice::Words(Preferences::Problem::AnotherCopy, Root::kEnglish));
}

TEST_F(NoticePlay, AFailedWriteShowsUntilASaveWorksAgain) {
    engine.SetPreferences(Preferences(prefsPath()));
    Open("Menu");
    bool full = true;  // the disk is full until the parent makes room
    // Only the Write step fails, and only while full is true. The variable is captured by
    // reference, so clearing it below takes effect at the next attempt.
    engine.prefs().SetWriteProbe([&](WriteStep step) { return !(full && step == WriteStep::Write); });
    PlayerPrefs::SetInt("BestScoreBalonHuruf", 80);
    platform.Frames(2);
    ASSERT_TRUE(Shown("SaveNotice"));
    EXPECT_EQ(TextOf("SaveNotice"), SaveNotice::Words(Preferences::Problem::WriteFailed, Root::kIndonesian));
    full = false;
    // Nothing is set again here, so the value from the failed save must be retried by itself.
    platform.Seconds(2);  // past the first back-off
    EXPECT_FALSE(Shown("SaveNotice"));
    // A second Preferences on the same path reads the file, which proves that the value reached
    // the disk and not just memory.
    EXPECT_EQ(Preferences(prefsPath()).GetInt("BestScoreBalonHuruf"), 80);
}

// The line never lies over a control of the menu, on any screen shape.
TEST(SaveNoticePlace, TheNoticeCoversNoControlOnAnyShape) {
    const fs::path folder = fs::temp_directory_path() / ("abjad-notice-place-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::string prefsPath = (folder / "prefs").string();
    const std::pair<int, int> shapes[] = {{2340, 1080}, {2048, 1536}, {2400, 1080}, {1280, 800}, {800, 480}};
    for (const auto& [width, height] : shapes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        MenuPlay f;
        f.engine.SetScreenSize(width, height);
        f.engine.SetPreferences(Preferences(prefsPath, Preferences::Access::ReadOnly));
        f.Open("Menu");
        f.platform.Seconds(1);
        auto* notice = GameObject::Find("SaveNotice");
        ASSERT_TRUE(notice);
        // Made hittable for a moment, only to learn where it lies.
        notice->GetComponent<Image>()->raycastTarget = true;
        const auto line = SceneQuery::TouchAreaOf(*notice);
        notice->GetComponent<Image>()->raycastTarget = false;
        ASSERT_TRUE(line);
        const Rect a = line->placed;
        for (auto* button : FindObjectsOfType<Button>()) {
            const auto area = SceneQuery::TouchAreaOf(button->gameObject());
            if (!area) continue;
            const Rect b = area->hit;
            const bool overlap = a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
            EXPECT_FALSE(overlap) << button->gameObject().name;
        }
    }
    fs::remove_all(folder);
}

// A file the system cannot read now: the menu tells the parent, the child plays, and once a save
// moment finds the file readable the child's progress is back and the line goes.
TEST_F(NoticePlay, AnUnreadableFileIsToldUntilItReadsAgain) {
    {
        Preferences earlier(prefsPath());
        earlier.SetInt("BestScoreBalonHuruf", 90);
        ASSERT_TRUE(earlier.Save());
    }
    bool failing = true;
    Preferences::ReadOptions reading;
    reading.pauseSeconds = 0;
    reading.probe = [&](ReadStep) { return failing ? EIO : 0; };
    Debug::SetEcho(false);
    engine.SetPreferences(Preferences(prefsPath(), Preferences::Access::ReadWrite, reading));
    Open("Menu");
    ASSERT_TRUE(Shown("SaveNotice"));
    EXPECT_EQ(TextOf("SaveNotice"), SaveNotice::Words(Preferences::Problem::ReadFailed, Root::kIndonesian));
    EXPECT_EQ(PlayerPrefs::GetInt("BestScoreBalonHuruf"), 0);
    failing = false;
    PlayerPrefs::SetInt("BestScoreBalonHuruf", 40);  // a save moment
    platform.Seconds(2);  // past the back-off of the reads that failed meanwhile
    EXPECT_FALSE(Shown("SaveNotice"));
    EXPECT_EQ(PlayerPrefs::GetInt("BestScoreBalonHuruf"), 90);
    EXPECT_EQ(Preferences(prefsPath()).GetInt("BestScoreBalonHuruf"), 90);
}

TEST(SaveNoticeWords, EveryProblemHasWordsInBothLanguages) {
    using P = Preferences::Problem;
    for (P problem : {P::AnotherCopy, P::NoLock, P::FolderGone, P::WriteFailed, P::ReadFailed}) {
        const std::string id = SaveNotice::Words(problem, Root::kIndonesian);
        const std::string en = SaveNotice::Words(problem, Root::kEnglish);
        EXPECT_FALSE(id.empty());
        EXPECT_FALSE(en.empty());
        EXPECT_NE(id, en);
    }
    EXPECT_EQ(SaveNotice::Words(P::None, Root::kEnglish), "");
}
