// Root, the persistent application object: play state, sounds, question order, back key, ads.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/fwd.h"
#include "engine/core/ref.h"

namespace engine {
class AudioSource;
}
namespace engine::ads {
class BannerView;
class InterstitialAd;
}

// The application object: lives for the whole run, holds the play state, plays every named sound
// and the music, and drives the banner and full-screen ads. Screens reach it through instance().
class Root : public engine::Behaviour {
public:
    Root();
    ~Root() override;

    // The live application object of this run, or null before the first one was made.
    static Root* instance();

    engine::Ref<engine::GameObject> shapeManager;

    // Clips, set by the template.
    std::vector<engine::AudioClipPtr> musicClip;      // 0 menu, 1 game
    std::vector<engine::AudioClipPtr> namaObjekClip;  // 26, by letter
    std::vector<engine::AudioClipPtr> namaHurufClip;  // 26, by letter
    engine::AudioClipPtr buttonClip, terpasangClip, bintangClip, menuClip, pilihPermainanClip, menjodohkanClip,
        bayanganClip, pilihHurufClip, balonClip, salahClip, komplitClip, pujian1Clip, pujian2Clip, pujian3Clip,
        pujian4Clip, pujianE1Clip, pujianE2Clip, pujianE3Clip, pujianE4Clip, korekClip;
    // The English prompts, played on the Indonesian prompt's channel under the name with "2" after it.
    engine::AudioClipPtr menuEClip, pilihPermainanEClip, pilihHurufEClip, menjodohkanEClip, bayanganEClip, balonEClip;

    // Ad unit identifiers, from the settings.
    std::string bannerAdUnitId;
    std::string interstitialAdUnitId;

    // Named values of the integer codes the operations below take.
    enum Language : int { kIndonesian = 1, kEnglish = 2 };  // `noBahasa`
    enum MusicTrack : int { kMenuMusic = 0, kGameMusic = 1 };  // `ChangeMusic`: the index into `musicClip`
    // `RandomGenerator`: the numbers 1..3, 1..30 or 1..10, shuffled; the games read the order of 30.
    enum QuestionOrder : int { kQuestionOrderThree = 1, kQuestionOrderGames = 2, kQuestionOrderTen = 3 };
    // `AndroidBackPress`: back to the main menu, or to the game selection (with the menu music and
    // the play state reset).
    enum BackTarget : int { kBackToMenu = 1, kBackToGameSelection = 2 };
    // Praise clips (`pujianSfx`): 1..4 in Indonesian, 5..8 in English.
    static constexpr int kFirstPraise = 1;
    static constexpr int kFirstEnglishPraise = 5;
    static constexpr int kPraisePerLanguage = 4;

    // Play state.
    int noBahasa = kIndonesian;
    bool soundOn = true;
    // The parent's switches (kept per child): effects and voices may be silenced apart from the music,
    // and every letter may be open from the start.
    bool effectsOn = true;
    bool voiceOn = true;
    bool allLettersOpen = false;
    // Letters traced and questions answered right so far this run: the daily limit lets the one in
    // hand finish and watches this count for it.
    int finished = 0;
    void MarkFinished() { ++finished; }
    int tingkat = 1;
    int kesalahan = 0;
    int kebenaran = 0;
    int terpasang = 0;
    std::optional<std::vector<int>> noAcakGambar;
    std::string jenisMenulis = "huruf";
    bool suaraSoal = true;

    void NormalizeVar();

    // Sounds.
    void playSfx(const std::string& nama);
    // The name of a spoken prompt ("menu", "balon", ...) in the voice language: the English one
    // carries a "2" after it.
    std::string prompt(const std::string& nama) const;
    // A screen's own voice channel: the music ducks under it too, as long as the channel lives.
    void DuckUnder(const engine::Ref<engine::AudioSource>& voice);
    void stopSfx();
    void playNamaHuruf(const std::string& nama);
    void playNamaObjek(const std::string& nama);
    void pujianSfx(int no);
    void ChangeMusic(int nomor);
    void PlayMusic(bool play);

    // Question order and the back key.
    void RandomGenerator(int jenis);
    void AndroidBackPress(int jenis);
    // What the back key does on a screen of that kind, for a screen that took the press itself.
    void GoBack(int jenis);

    // Ads.
    void RequestBannerAd();
    void showBannerAd();
    void hideBannerAd();
    void showInterstitialAd();
    void InterAdsCounterIncrease();
    void InterAdsCounterShow();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    friend class RootInspector;  // read-only view for tests

    void MakeSingleton();
    void CreateChannels();
    void RequestInterstitialAds();
    void Interstitial_OnAdClosed();
    struct EffectRow;
    const EffectRow* Effect(const std::string& nama) const;
    // Lowers the music while a voice line sounds, and brings it back after.
    void DuckMusic(float seconds);
    float duckDb_ = 0;      // the music's level now, below its own
    float duckTarget_ = 0;  // where it is going
    bool duckDue_ = false;  // the frames of its way there are asked for
    std::vector<engine::Ref<engine::AudioSource>> screenVoices_;

    engine::Ref<engine::AudioSource> musicSource;
    engine::Ref<engine::AudioSource> buttonFx, terpasangFx, bintangFx, menuFx, pilihPermainanFx, menjodohkanFx,
        bayanganFx, pilihHurufFx, balonFx, salahFx, komplitFx, pujian1Fx, pujian2Fx, pujian3Fx, pujian4Fx, pujianE1Fx,
        pujianE2Fx, pujianE3Fx, pujianE4Fx, namaObjekFx, namaHurufFx, korekFx;

    std::unique_ptr<engine::ads::BannerView> bannerAd;
    std::unique_ptr<engine::ads::InterstitialAd> interstitial;
    int counterInter = 0;

    bool duplicate_ = false;
};
