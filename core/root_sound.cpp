// Root's sounds: named effects, letter and object names, praise and music.
#include <string>

#include "core/object_names.h"
#include "core/root.h"
#include "engine/audio/audio_source.h"
#include "engine/core/debug.h"

struct Root::EffectRow {
    const char* name;
    engine::Ref<engine::AudioSource> Root::*channel;
    engine::AudioClipPtr Root::*clip;
};

const Root::EffectRow* Root::Effect(const std::string& nama) const {
    // A prompt and its English line share a channel, so the two never sound together.
    static const EffectRow kTable[] = {
        {"button", &Root::buttonFx, &Root::buttonClip},
        {"salah", &Root::salahFx, &Root::salahClip},
        {"terpasang", &Root::terpasangFx, &Root::terpasangClip},
        {"bintang", &Root::bintangFx, &Root::bintangClip},
        {"komplit", &Root::komplitFx, &Root::komplitClip},
        {"menu", &Root::menuFx, &Root::menuClip},
        {"pilih permainan", &Root::pilihPermainanFx, &Root::pilihPermainanClip},
        {"balon", &Root::balonFx, &Root::balonClip},
        {"menjodohkan", &Root::menjodohkanFx, &Root::menjodohkanClip},
        {"bayangan", &Root::bayanganFx, &Root::bayanganClip},
        {"pilih huruf", &Root::pilihHurufFx, &Root::pilihHurufClip},
        {"korek", &Root::korekFx, &Root::korekClip},
        {"menu2", &Root::menuFx, &Root::menuEClip},
        {"pilih permainan2", &Root::pilihPermainanFx, &Root::pilihPermainanEClip},
        {"balon2", &Root::balonFx, &Root::balonEClip},
        {"menjodohkan2", &Root::menjodohkanFx, &Root::menjodohkanEClip},
        {"bayangan2", &Root::bayanganFx, &Root::bayanganEClip},
        {"pilih huruf2", &Root::pilihHurufFx, &Root::pilihHurufEClip},
    };
    for (const EffectRow& row : kTable)
        if (nama == row.name) return &row;
    return nullptr;
}

void Root::playSfx(const std::string& nama) {
    const EffectRow* row = Effect(nama);
    if (!row) return;
    engine::AudioSource* channel = (this->*row->channel).get();
    if (!channel) return;
    channel->clip = this->*row->clip;
    channel->Play();
}

std::string Root::prompt(const std::string& nama) const { return noBahasa == kEnglish ? nama + "2" : nama; }

void Root::stopSfx() {
    for (auto* channel : {&buttonFx, &terpasangFx, &bintangFx, &menuFx, &pilihPermainanFx, &menjodohkanFx, &bayanganFx,
                          &pilihHurufFx, &balonFx, &salahFx, &komplitFx, &pujian1Fx, &pujian2Fx, &pujian3Fx, &pujian4Fx,
                          &pujianE1Fx, &pujianE2Fx, &pujianE3Fx, &pujianE4Fx, &namaObjekFx, &namaHurufFx, &korekFx})
        if (*channel) (*channel)->Stop();
}

namespace {
// Sets the clip of a name channel and plays it; a missing clip leaves the channel silent.
void PlayNameClip(engine::AudioSource* channel, const std::vector<engine::AudioClipPtr>& clips, int index) {
    if (!channel || index < 0) return;
    channel->clip = static_cast<std::size_t>(index) < clips.size() ? clips[index] : nullptr;
    channel->Play();
}
}  // namespace

void Root::playNamaHuruf(const std::string& nama) { PlayNameClip(namaHurufFx.get(), namaHurufClip, app::LetterIndex(nama)); }

void Root::playNamaObjek(const std::string& nama) { PlayNameClip(namaObjekFx.get(), namaObjekClip, app::ObjectIndex(nama)); }

void Root::pujianSfx(int no) {
    const engine::Ref<engine::AudioSource>* praise[] = {&pujian1Fx,  &pujian2Fx,  &pujian3Fx,  &pujian4Fx,
                                                        &pujianE1Fx, &pujianE2Fx, &pujianE3Fx, &pujianE4Fx};
    if (no < kFirstPraise || no >= kFirstPraise + 2 * kPraisePerLanguage) return;
    if (auto* channel = praise[no - kFirstPraise]->get()) channel->Play();
}

void Root::ChangeMusic(int nomor) {
    if (!soundOn) return;
    if (!musicSource) {
        engine::Debug::LogWarning("Root has no music channel; ChangeMusic(" + std::to_string(nomor) + ") skipped");
        return;
    }
    if (nomor < 0 || static_cast<std::size_t>(nomor) >= musicClip.size()) {
        engine::Debug::LogWarning("Root has no music " + std::to_string(nomor) + "; the music stays as it is");
        return;
    }
    musicSource->clip = musicClip[nomor];
    musicSource->Play();
}

void Root::PlayMusic(bool play) {
    if (!musicSource) return;
    if (play && !musicSource->isPlaying())
        musicSource->Play();
    else if (!play && musicSource->isPlaying())
        musicSource->Stop();
}
