// The fixture of Root's tests: scenes with the application object and a bare fader.
#pragma once
#include <string>
#include <vector>

#include "core/root.h"
#include "engine/audio/audio_source.h"
#include "engine/core/all.h"
#include "engine/platform/headless/headless_platform.h"
#include "navigation/scene_fader.h"
#include "scenes/root_template.h"
#include "support/app_fixture.h"

// Reads what Root keeps to itself.
class RootInspector {
public:
    static int counterInter(const Root& r) { return r.counterInter; }
    static const engine::AudioSource* music(const Root& r) { return r.musicSource.get(); }
    static const engine::ads::BannerView* banner(const Root& r) { return r.bannerAd.get(); }
    static const engine::ads::InterstitialAd* interstitial(const Root& r) { return r.interstitial.get(); }
};

// Scenes with the application object (clips are the silent stand-ins named after their files)
// and a bare fader, plus the scenes the back key leads to.
struct RootFixture : support::AppFixture {
    RootFixture() {
        SceneWithRoot("Start");
        SceneWithRoot("Again");
        engine.registry().Register("Menu", [](engine::Scene&) {});
        engine.registry().Register("PilihPermainan", [](engine::Scene&) {});
    }

    Root& Boot() {
        engine.Boot("Start");
        return *Root::instance();
    }

    // Names of the clips that channels of the application object are playing now.
    static std::vector<std::string> Playing(const Root& root) {
        std::vector<std::string> out;
        for (auto* s : root.gameObject().GetComponents<engine::AudioSource>())
            if (s->isPlaying() && s->clip) out.push_back(s->clip->name);
        return out;
    }
};
