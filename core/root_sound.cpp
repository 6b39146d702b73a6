// Root's sounds: named effects, letter and object names, praise and music.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/object_names.h"
#include "core/root.h"
#include "engine/audio/audio_source.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace {
// Under a voice line the music sits this far below its own level; it goes down fast as the line
// starts and back up over 300 ms after it ends.
constexpr float kDuckDb = -9.0f;
// Both times are for the full 9 dB of travel, so a fade that turns round halfway takes only its
// share of the time.
constexpr float kDuckDownSeconds = 0.06f;
constexpr float kDuckUpSeconds = 0.3f;
}  // namespace

// Uses pointers to members, so one static table serves any Root; playSfx resolves them against its
// own object.
struct Root::EffectRow {
    const char* name;
    engine::Ref<engine::AudioSource> Root::*channel;
    engine::AudioClipPtr Root::*clip;
    bool voice;  // a spoken line, which the music ducks under
};

// Matches the name exactly and returns a row of the static table, which stays valid after the
// call, or null for an unknown name.
const Root::EffectRow* Root::Effect(const std::string& nama) const {
    // A prompt and its English line share a channel, so the two never sound together.
    static const EffectRow kTable[] = {
        {"button", &Root::buttonFx, &Root::buttonClip, false},
        {"salah", &Root::salahFx, &Root::salahClip, false},
        {"terpasang", &Root::terpasangFx, &Root::terpasangClip, false},
        {"bintang", &Root::bintangFx, &Root::bintangClip, false},
        {"komplit", &Root::komplitFx, &Root::komplitClip, false},
        {"menu", &Root::menuFx, &Root::menuClip, true},
        {"pilih permainan", &Root::pilihPermainanFx, &Root::pilihPermainanClip, true},
        {"balon", &Root::balonFx, &Root::balonClip, true},
        {"menjodohkan", &Root::menjodohkanFx, &Root::menjodohkanClip, true},
        {"bayangan", &Root::bayanganFx, &Root::bayanganClip, true},
        {"pilih huruf", &Root::pilihHurufFx, &Root::pilihHurufClip, true},
        {"korek", &Root::korekFx, &Root::korekClip, false},
        {"menu2", &Root::menuFx, &Root::menuEClip, true},
        {"pilih permainan2", &Root::pilihPermainanFx, &Root::pilihPermainanEClip, true},
        {"balon2", &Root::balonFx, &Root::balonEClip, true},
        {"menjodohkan2", &Root::menjodohkanFx, &Root::menjodohkanEClip, true},
        {"bayangan2", &Root::bayanganFx, &Root::bayanganEClip, true},
        {"pilih huruf2", &Root::pilihHurufFx, &Root::pilihHurufEClip, true},
    };
    for (const EffectRow& row : kTable)
        if (nama == row.name) return &row;
    return nullptr;
}

void Root::playSfx(const std::string& nama) {
    const EffectRow* row = Effect(nama);
    // An unknown name is ignored without a warning.
    if (!row) return;
    // Spoken prompts follow the voice switch, clicks and jingles the effects switch.
    if (!(row->voice ? voiceOn : effectsOn)) return;
    engine::AudioSource* channel = (this->*row->channel).get();
    if (!channel) return;
    // Set at each play because two rows can share a channel: "menu" and "menu2" both use menuFx
    // and differ only in their clip.
    channel->clip = this->*row->clip;
    channel->Play();
    // Set now so that the due source registered in Update sees a level to move to; DuckMusic then
    // works the target out again from what is really playing.
    if (row->voice) duckTarget_ = kDuckDb;
}

// Turns "menu" into "menu2" in English. Only the spoken rows have such a twin, so "button2" would
// find no row and play nothing.
std::string Root::prompt(const std::string& nama) const { return noBahasa == kEnglish ? nama + "2" : nama; }

void Root::stopSfx() {
    // The music and the voices given to DuckUnder are not in this list and play on. A new effect
    // or voice channel has to be added here to be stopped.
    for (auto* channel : {&buttonFx, &terpasangFx, &bintangFx, &menuFx, &pilihPermainanFx, &menjodohkanFx, &bayanganFx,
                          &pilihHurufFx, &balonFx, &salahFx, &komplitFx, &pujian1Fx, &pujian2Fx, &pujian3Fx, &pujian4Fx,
                          &pujianE1Fx, &pujianE2Fx, &pujianE3Fx, &pujianE4Fx, &namaObjekFx, &namaHurufFx, &korekFx})
        if (*channel) (*channel)->Stop();
}

namespace {
// Sets the clip of a name channel and plays it; a missing clip leaves the channel silent.
bool PlayNameClip(engine::AudioSource* channel, const std::vector<engine::AudioClipPtr>& clips, int index) {
    if (!channel || index < 0) return false;
    // An index past the end clears the clip, so the channel cannot repeat the name it played last.
    // The cast is sound because negative indexes have already returned.
    channel->clip = static_cast<std::size_t>(index) < clips.size() ? clips[index] : nullptr;
    channel->Play();
    return true;
}
}  // namespace

void Root::playNamaHuruf(const std::string& nama) {
    if (voiceOn && PlayNameClip(namaHurufFx.get(), namaHurufClip, app::LetterIndex(nama))) duckTarget_ = kDuckDb;
}

void Root::playNamaObjek(const std::string& nama) {
    if (voiceOn && PlayNameClip(namaObjekFx.get(), namaObjekClip, app::ObjectIndex(nama))) duckTarget_ = kDuckDb;
}

// The question is marked finished before the checks below, so it counts as done even with the
// voice off or a number out of range.
void Root::pujianSfx(int no) {
    const engine::Ref<engine::AudioSource>* praise[] = {&pujian1Fx,  &pujian2Fx,  &pujian3Fx,  &pujian4Fx,
                                                        &pujianE1Fx, &pujianE2Fx, &pujianE3Fx, &pujianE4Fx};
    // Praise follows a right answer: the question is done.
    MarkFinished();
    // Keeps the index inside the array: its eight entries allow kPraisePerLanguage to be 4 at
    // most.
    if (!voiceOn || no < kFirstPraise || no >= kFirstPraise + 2 * kPraisePerLanguage) return;
    if (auto* channel = praise[no - kFirstPraise]->get()) {
        channel->Play();
        duckTarget_ = kDuckDb;
    }
}

// With sound off the request is dropped, not remembered, so the caller has to ask again once sound
// is on. Asking for the track already playing starts it over.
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
    // Play restarts a clip from its beginning, so asking for music that already runs must leave it
    // alone.
    if (play && !musicSource->isPlaying())
        musicSource->Play();
    else if (!play && musicSource->isPlaying())
        musicSource->Stop();
}

void Root::Update() {
    if (!duckDue_) {
        // A still screen runs no frames: while the music moves towards its level it asks for them.
        duckDue_ = true;
        // Registered once per Root. The lambda holds a Ref, not a bare pointer, and reports
        // nothing due once the Root is gone.
        engine::Engine::current().AddDueSource([self = engine::Ref<Root>(this)] {
            return self && self->duckDb_ != self->duckTarget_ ? 0.0 : engine::Engine::kNothingDue;
        });
    }
    // Unscaled time lets the fade go on while game time stands still.
    DuckMusic(engine::Time::unscaledDeltaTime());
}

// Adds a voice from outside Root's own channels to those the music ducks under. Empty and repeated
// references are ignored, and DuckMusic drops those whose source has gone.
void Root::DuckUnder(const engine::Ref<engine::AudioSource>& voice) {
    if (voice && std::find(screenVoices_.begin(), screenVoices_.end(), voice) == screenVoices_.end()) screenVoices_.push_back(voice);
}

void Root::DuckMusic(float seconds) {
    if (!musicSource) return;
    bool speaking = false;
    // Only spoken channels count here, so clicks and jingles leave the music level alone. A new
    // voice channel belongs in this list as well as in stopSfx.
    for (auto* channel : {&menuFx, &pilihPermainanFx, &menjodohkanFx, &bayanganFx, &pilihHurufFx, &balonFx, &pujian1Fx,
                          &pujian2Fx, &pujian3Fx, &pujian4Fx, &pujianE1Fx, &pujianE2Fx, &pujianE3Fx, &pujianE4Fx,
                          &namaObjekFx, &namaHurufFx})
        speaking = speaking || (*channel && (*channel)->isPlaying());
    // Must come before the loop below, which uses each reference without checking it.
    std::erase_if(screenVoices_, [](const engine::Ref<engine::AudioSource>& voice) { return !voice; });
    for (const auto& voice : screenVoices_) speaking = speaking || voice->isPlaying();
    duckTarget_ = speaking ? kDuckDb : 0.0f;
    // kDuckDb is negative, so the step is positive. A 0.02 s frame moves 3 dB on the way down and
    // 0.6 dB on the way up.
    const float step = -kDuckDb * seconds / (speaking ? kDuckDownSeconds : kDuckUpSeconds);
    // The clamp lands exactly on the target, which the due source's plain comparison needs in
    // order to stop asking for frames.
    duckDb_ = duckDb_ > duckTarget_ ? std::max(duckTarget_, duckDb_ - step) : std::min(duckTarget_, duckDb_ + step);
    // Decibels to a linear factor: 0 dB gives 1, -9 dB about 0.35. This overwrites the source's
    // volume on every call, so a level set elsewhere does not last.
    musicSource->volume = std::pow(10.0f, duckDb_ / 20.0f);
}
