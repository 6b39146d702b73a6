// The privacy policy on the real main menu: shown by the app itself, offline, in the voice language,
// and a web page only behind the parental gate.
#include <gtest/gtest.h>

#include "menu_play_fixture.h"
#include "menus/menu_controller.h"
#include "menus/parental_gate.h"

using namespace engine;

namespace {

// The openURL hook is replaced, so an address the app asks to open lands in `opened` and an empty
// list proves that no web page was requested.
struct PrivacyPlay : MenuPlay, ::testing::Test {
    PrivacyPlay() {
        engine.appHooks().openURL = [this](const std::string& url) { opened.push_back(url); };
    }
    MenuController& menu() { return The<MenuController>(); }
    ParentalGate& gate() { return *menu().Gate; }
    // Taps one digit button per decimal digit, so 42 taps GateDigit4 and then GateDigit2. There is
    // no confirming tap: the gate judges the answer once its digits are in. A failed ASSERT here
    // leaves only this helper, and the calling test goes on.
    void TypeAnswer(int value) {
        for (char c : std::to_string(value)) ASSERT_TRUE(Tap("GateDigit" + std::string(1, c)));
    }
    std::vector<std::string> opened;
};

TEST_F(PrivacyPlay, ThePrivacyButtonShowsThePolicyOfflineInTheVoiceLanguage) {
    Open("Menu");
    ASSERT_TRUE(Tap("PrivacyBtn"));
    ASSERT_TRUE(Shown("PrivacyPage"));
    EXPECT_EQ(TextOf("PrivacyTitle"), "Kebijakan Privasi");
    const std::string body = TextOf("PrivacyBody");
    // Only key phrases are looked for, so the wording around them may change freely.
    for (const char* part : {"tidak mengirim data", "hanya disimpan di perangkat ini", "tidak menampilkan iklan",
                             "tidak memuat pelacak", "Untuk menghapus data"})
        EXPECT_NE(body.find(part), std::string::npos) << part;
    EXPECT_FALSE(Shown("PrivacyWebBtn")) << "no address is set, so there is no way on to the web";
    ASSERT_TRUE(Tap("PrivacyCloseBtn"));
    EXPECT_FALSE(Shown("PrivacyPage"));

    // English chosen in the options: the caption and the page follow.
    ASSERT_TRUE(SwitchInOptions("FlagPress"));
    EXPECT_EQ(TextOf("PrivacyBtn"), "Privacy");
    ASSERT_TRUE(Tap("PrivacyBtn"));
    EXPECT_EQ(TextOf("PrivacyTitle"), "Privacy Policy");
    EXPECT_NE(TextOf("PrivacyBody").find("no ads and carries no trackers"), std::string::npos);
    EXPECT_TRUE(opened.empty());
}

TEST_F(PrivacyPlay, TheConsentBoxLinkShowsTheSamePage) {
    Open("Menu", false);
    ASSERT_TRUE(Tap("LinkBtn"));
    ASSERT_TRUE(Tap("yesLinkBtn"));
    EXPECT_FALSE(Shown("OpenLink"));
    ASSERT_TRUE(Shown("PrivacyPage"));
    EXPECT_EQ(TextOf("PrivacyTitle"), "Kebijakan Privasi");
    EXPECT_TRUE(opened.empty());
}

TEST_F(PrivacyPlay, TheWebPageOpensOnlyAfterTheGateIsAnsweredRight) {
    Open("Menu");
    // Set before the page is opened, because without an address the page shows no web button.
    menu().privacyUrl = "https://example.org/privacy";
    ASSERT_TRUE(Tap("PrivacyBtn"));
    EXPECT_EQ(TextOf("PrivacyWebBtn"), "Halaman web");
    ASSERT_TRUE(Tap("PrivacyWebBtn"));
    ASSERT_TRUE(Shown("ParentalGate"));
    platform.Seconds(10);
    EXPECT_TRUE(opened.empty()) << "the gate opens nothing by itself";

    // A wrong answer brings a new question after a pause; a single digit, or the close button, open nothing.
    const int wrongFor = gate().expected();
    // Stays at two digits, as the gate expects: 42 gives 43, but 99 gives 98, since 100 would need
    // a third tap.
    TypeAnswer(wrongFor == 99 ? 98 : wrongFor + 1);
    EXPECT_TRUE(Shown("ParentalGate"));
    EXPECT_TRUE(gate().pausing());
    platform.Seconds(ParentalGate::kWrongPause + 0.5f);
    EXPECT_FALSE(gate().pausing());
    EXPECT_EQ(TextOf("Answer"), "_ _");
    // One digit of two leaves the answer unfinished, so closing now must drop it.
    ASSERT_TRUE(Tap("GateDigit1"));
    ASSERT_TRUE(Tap("GateCloseBtn"));
    EXPECT_FALSE(Shown("ParentalGate"));
    EXPECT_TRUE(opened.empty());

    ASSERT_TRUE(Tap("PrivacyWebBtn"));
    // The expected answer is read again because the reopened gate may ask something else than
    // `wrongFor` answered.
    TypeAnswer(gate().expected());
    // Comparing the whole list also proves that the page was opened exactly once in the test.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/privacy"});
    EXPECT_FALSE(Shown("ParentalGate"));
    EXPECT_TRUE(Shown("PrivacyPage"));
}

}  // namespace
