// Root: the single instance, its channels, the play-state reset and the first-run keys.
#include "core/root.h"

#include "core/child_settings.h"
#include "core/instance_slot.h"
#include "engine/audio/audio_source.h"
#include "engine/core/destroy.h"
#include "engine/core/player_prefs.h"
#include "engine/platform/ads/ads_sdk.h"
#include "engine/platform/ads/banner_view.h"
#include "engine/platform/ads/interstitial_ad.h"

#include <utility>

Root::Root() = default;
Root::~Root() = default;

Root* Root::instance() { return app::InstanceOf<Root>().get(); }

void Root::Awake() {
    MakeSingleton();
    // A copy on its way out still sets up its own channels; they go away with its object.
    musicSource = GetComponent<engine::AudioSource>();
    CreateChannels();
    // The parent's kept settings of the active child, over the play state's start values.
    if (!duplicate_) app::ApplyChildSettings(app::LoadChildSettings(), *this);
}

void Root::MakeSingleton() {
    auto& live = app::InstanceOf<Root>();
    if (live && live.get() != this) {
        duplicate_ = true;
        engine::Destroy(gameObject());
        return;
    }
    live = this;
    engine::DontDestroyOnLoad(gameObject());
    // The SDK takes its input hook now, ahead of the UI's, so a shown full-screen ad gets the
    // taps first.
    engine::ads::Sdk();
}

void Root::CreateChannels() {
    auto add = [this](engine::Ref<engine::AudioSource>& channel, const engine::AudioClipPtr& clip) {
        auto& source = gameObject().AddComponent<engine::AudioSource>();
        source.clip = clip;
        channel = source;
    };
    add(buttonFx, buttonClip);
    add(namaObjekFx, nullptr);
    add(namaHurufFx, nullptr);
    add(salahFx, salahClip);
    add(komplitFx, komplitClip);
    add(terpasangFx, terpasangClip);
    add(bintangFx, bintangClip);
    add(menuFx, menuClip);
    add(pilihPermainanFx, pilihPermainanClip);
    add(menjodohkanFx, menjodohkanClip);
    add(bayanganFx, bayanganClip);
    add(pilihHurufFx, pilihHurufClip);
    add(balonFx, balonClip);
    add(pujian1Fx, pujian1Clip);
    add(pujian2Fx, pujian2Clip);
    add(pujian3Fx, pujian3Clip);
    add(pujian4Fx, pujian4Clip);
    add(pujianE1Fx, pujianE1Clip);
    add(pujianE2Fx, pujianE2Clip);
    add(pujianE3Fx, pujianE3Clip);
    add(pujianE4Fx, pujianE4Clip);
    add(korekFx, korekClip);
}

void Root::Start() {
    if (duplicate_) return;
    // Key by key: a damaged file may have lost "Game Initialized" and still hold the best scores.
    const std::pair<const char*, int> firstRun[] = {
        {"BestScoreBalonHuruf", 0}, {"BestScoreBayanganHuruf", 0}, {"BestScoreMenjodohkan", 0}, {"Game Initialized", 123}};
    for (auto [key, value] : firstRun)
        if (!engine::PlayerPrefs::HasKey(key)) engine::PlayerPrefs::SetInt(key, value);
    engine::ads::MobileAds::Initialize([](engine::ads::InitializationStatus) {});
    RequestInterstitialAds();
}

void Root::NormalizeVar() {
    tingkat = 1;
    kesalahan = 0;
    kebenaran = 0;
    terpasang = 0;
    jenisMenulis = "huruf";
    suaraSoal = true;
}
