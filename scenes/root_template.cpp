// The application object's template with every clip of the content.
#include "scenes/root_template.h"

#include <string>

#include "core/app_settings.h"
#include "core/root.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/render/asset_provider.h"
#include "parents/daily_limit.h"
#include "scenes/fader_template.h"
#include "scenes/rest_screen_scene.h"

namespace {

// Fills the application object in one pass: the music source, the Root component with its clips,
// then the daily limit and the ad settings. A new clip needs its field in Root and a line here.
void BuildRoot(engine::GameObject& go) {
    using engine::LoadClip;
    auto& music = go.AddComponent<engine::AudioSource>();
    music.loop = true;
    // The source starts out with the menu music, the same file as the first entry of musicClip
    // below.
    music.clip = LoadClip("music/menu.wav");

    auto& root = go.AddComponent<Root>();
    // The order is the index: 0 is the menu music and 1 the game music.
    root.musicClip = {LoadClip("music/menu.wav"), LoadClip("music/game.wav")};
    // Both lists grow in step, so a letter's name and its object's name share the index c - 'A': A
    // is 0, C is 2 and Z is 25. Leaving out a letter would shift all that follow.
    for (char c = 'A'; c <= 'Z'; ++c) {
        root.namaHurufClip.push_back(LoadClip(std::string("voice/huruf_") + c + ".wav"));
        root.namaObjekClip.push_back(LoadClip(std::string("voice/objek_") + c + ".wav"));
    }
    root.buttonClip = LoadClip("sfx/button.wav");
    root.terpasangClip = LoadClip("sfx/terpasang.wav");
    root.bintangClip = LoadClip("sfx/bintang.wav");
    root.menuClip = LoadClip("voice/menu.wav");
    root.pilihPermainanClip = LoadClip("voice/pilih_permainan.wav");
    root.menjodohkanClip = LoadClip("voice/menjodohkan.wav");
    root.bayanganClip = LoadClip("voice/bayangan.wav");
    root.pilihHurufClip = LoadClip("voice/pilih_huruf.wav");
    root.balonClip = LoadClip("voice/balon.wav");
    root.salahClip = LoadClip("sfx/salah.wav");
    root.komplitClip = LoadClip("sfx/komplit.wav");
    root.pujian1Clip = LoadClip("voice/pujian1.wav");
    root.pujian2Clip = LoadClip("voice/pujian2.wav");
    root.pujian3Clip = LoadClip("voice/pujian3.wav");
    root.pujian4Clip = LoadClip("voice/pujian4.wav");
    root.pujianE1Clip = LoadClip("voice/pujianE1.wav");
    root.pujianE2Clip = LoadClip("voice/pujianE2.wav");
    root.pujianE3Clip = LoadClip("voice/pujianE3.wav");
    root.pujianE4Clip = LoadClip("voice/pujianE4.wav");
    root.korekClip = LoadClip("sfx/korek.wav");
    // The fields with an E before Clip take the "_en" recordings of the prompts loaded above.
    root.menuEClip = LoadClip("voice/menu_en.wav");
    root.pilihPermainanEClip = LoadClip("voice/pilih_permainan_en.wav");
    root.pilihHurufEClip = LoadClip("voice/pilih_huruf_en.wav");
    root.menjodohkanEClip = LoadClip("voice/menjodohkan_en.wav");
    root.bayanganEClip = LoadClip("voice/bayangan_en.wav");
    root.balonEClip = LoadClip("voice/balon_en.wav");

    // The daily limit counts with the application object and lives as long.
    go.AddComponent<DailyLimit>().buildRestScreen = rest_screen_scene::BuildRestScreen;

    // The root reference is used again after DailyLimit was added, so adding a component must not
    // move the earlier ones.
    root.bannerAdUnitId = app::Setting("ads.banner_unit_id");
    root.interstitialAdUnitId = app::Setting("ads.interstitial_unit_id");
}

}  // namespace

// The template carries just the object's name and its build function; the clips are loaded when
// BuildRoot runs.
engine::Template RootTemplate() { return {"Root", BuildRoot}; }

void AddPersistentObjects() {
    engine::Instantiate(RootTemplate());
    engine::Instantiate(FaderTemplate());
    engine::Instantiate(CanvasFadeTemplate());
}
