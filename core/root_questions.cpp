// Root's question order (RandomGenerator) and the back key (AndroidBackPress).
#include <numeric>

#include "core/back_layer.h"
#include "core/root.h"
#include "core/scene_names.h"
#include "engine/core/debug.h"
#include "engine/core/random.h"
#include "navigation/scene_fader.h"

// Shuffles the question numbers into noAcakGambar and turns a back press into a scene change.
// AndroidBackPress asks ScreenBackKeyDown first, so an open layer takes the press before GoBack
// can run; GoBack then picks the scene for FadeTo. An unknown code leaves the order or the scene
// as it was.
void Root::RandomGenerator(int jenis) {
    int n = 0;
    switch (jenis) {
    case kQuestionOrderThree: n = 3; break;
    case kQuestionOrderGames: n = 30; break;
    case kQuestionOrderTen: n = 10; break;
    default: return;
    }
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 1);
    // Place i swaps with one drawn from i on, so numbers already placed stay put and the list
    // still holds 1 to n once each.
    for (int i = 0; i < n; ++i) std::swap(order[i], order[engine::Random::Range(i, n)]);
    noAcakGambar = std::move(order);
}

namespace {
void FadeTo(const std::string& scene) {
    if (auto* fader = SceneFader::instance())
        fader->LoadLevel(scene);
    else
        engine::Debug::LogWarning("No scene fader is live; the back key cannot change to '" + scene + "'");
}
}  // namespace

void Root::AndroidBackPress(int jenis) {
    if (app::ScreenBackKeyDown()) GoBack(jenis);
}

void Root::GoBack(int jenis) {
    if (jenis == kBackToMenu) {
        FadeTo(scenes::kMenu);
    } else if (jenis == kBackToGameSelection) {
        ChangeMusic(kMenuMusic);
        NormalizeVar();
        FadeTo(scenes::kPilihPermainan);
    }
}
