// Root's sounds: named effects, letter and object names, praise and music.
#include <string>

#include "core/object_names.h"
#include "core/root.h"
#include "engine/audio/audio_source.h"
#include "engine/core/debug.h"

engine::AudioSource* Root::EffectChannel(const std::string& nama) const {
    struct Row {
        const char* name;
        const engine::Ref<engine::AudioSource> Root::*channel;
    };
    static constexpr Row kTable[] = {
        {"button", &Root::buttonFx},
        {"salah", &Root::salahFx},
        {"terpasang", &Root::terpasangFx},
        {"bintang", &Root::bintangFx},
        {"komplit", &Root::komplitFx},
        {"menu", &Root::menuFx},
        {"pilih permainan", &Root::pilihPermainanFx},
        {"balon", &Root::balonFx},
        {"menjodohkan", &Root::menjodohkanFx},
        {"bayangan", &Root::bayanganFx},
        {"pilih huruf", &Root::pilihHurufFx},
        {"korek", &Root::korekFx},
    };
    for (const Row& row : kTable)
        if (nama == row.name) return (this->*row.channel).get();
    return nullptr;
}

void Root::playSfx(const std::string& nama) {
    if (!effectsOn) return;
    if (auto* channel = EffectChannel(nama)) channel->Play();
}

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

void Root::playNamaHuruf(const std::string& nama) {
    if (voiceOn) PlayNameClip(namaHurufFx.get(), namaHurufClip, app::LetterIndex(nama));
}

void Root::playNamaObjek(const std::string& nama) {
    if (voiceOn) PlayNameClip(namaObjekFx.get(), namaObjekClip, app::ObjectIndex(nama));
}

void Root::pujianSfx(int no) {
    const engine::Ref<engine::AudioSource>* praise[] = {&pujian1Fx,  &pujian2Fx,  &pujian3Fx,  &pujian4Fx,
                                                        &pujianE1Fx, &pujianE2Fx, &pujianE3Fx, &pujianE4Fx};
    // Praise follows a right answer: the question is done.
    MarkFinished();
    if (!voiceOn || no < kFirstPraise || no >= kFirstPraise + 2 * kPraisePerLanguage) return;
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
