// Every sound name the app's code asks the application object for, in each voice language, plays a
// clip the build made: read from the code itself, so a new request without a recording fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "menu_play_fixture.h"

using namespace engine;

namespace {

const std::filesystem::path kSources = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();

// The names asked for in the app's folders: plain `playSfx("...")` (or a local `PlaySfx`), and each prompt (asked
// through `prompt("...")` or as a question's prompt) in both languages.
std::set<std::string> NamesAskedFor() {
    const std::regex plain(R"re([pP]laySfx\("([^"]+)"\))re");
    const std::regex prompt(R"re((?:prompt\(|PlayQuestionSound\([^,]+,\s*\{)"([^"]+)")re");
    std::set<std::string> names;
    for (const char* folder : {"core", "menus", "matching", "games", "tracing", "navigation", "scenes", "ads"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(kSources / folder)) {
            if (entry.path().extension() != ".cpp") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string code = text.str();
            for (std::sregex_iterator m(code.begin(), code.end(), plain), end; m != end; ++m) names.insert((*m)[1]);
            for (std::sregex_iterator m(code.begin(), code.end(), prompt), end; m != end; ++m) {
                names.insert((*m)[1]);
                names.insert((*m)[1].str() + "2");
            }
        }
    }
    return names;
}

// Whether the build made the clip of that name (a voice line or a sound effect).
bool Built(const std::string& clip) {
    const std::filesystem::path assets = ABJAD_ASSET_DIR;
    for (const char* folder : {"voice", "sfx"})
        if (std::filesystem::exists(assets / folder / (clip + ".ogg"))) return true;
    return false;
}

struct SoundNames : MenuPlay, ::testing::Test {};

TEST_F(SoundNames, EveryNameTheAppAsksForPlaysAClipTheBuildMade) {
    const std::set<std::string> names = NamesAskedFor();
    // The reading of the code found the requests (a changed way of asking must change it too).
    for (const char* known : {"button", "terpasang", "menu", "menu2", "pilih permainan", "pilih permainan2", "balon2", "bayangan2"})
        EXPECT_TRUE(names.count(known)) << known;
    Open("Menu");
    for (const std::string& name : names) {
        root().stopSfx();
        root().playSfx(name);
        const AudioSource* playing = nullptr;
        for (auto* s : root().gameObject().GetComponents<AudioSource>())
            if (s->isPlaying() && s != &music()) playing = s;
        ASSERT_TRUE(playing) << "'" << name << "' plays nothing";
        ASSERT_TRUE(playing->clip);
        EXPECT_TRUE(Built(playing->clip->name)) << "'" << name << "' asks for " << playing->clip->name;
    }
    // Letter and object names in both languages share the recordings of A to Z.
    for (char c = 'A'; c <= 'Z'; ++c) {
        const std::string letter(1, c);
        root().stopSfx();
        root().playNamaHuruf(letter);
        root().playNamaObjek(letter);
        EXPECT_TRUE(IsPlaying("voice/huruf_" + letter + ".wav")) << letter;
        EXPECT_TRUE(IsPlaying("voice/objek_" + letter + ".wav")) << letter;
        EXPECT_TRUE(Built("huruf_" + letter) && Built("objek_" + letter)) << letter;
    }
}

}  // namespace
