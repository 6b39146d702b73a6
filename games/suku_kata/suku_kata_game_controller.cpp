// The syllable game's controller: questions shown in turn, tiles placed, answers judged, the voice.
#include "games/suku_kata/suku_kata_game_controller.h"

#include <algorithm>
#include <cmath>

#include "core/back_layer.h"
#include "core/root.h"
#include "engine/core/player_prefs.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/asset_provider.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "games/quiz/quiz_flow.h"
#include "games/quiz/quiz_rules.h"
#include "games/suku_kata/suku_kata_words.h"

using suku_kata::Kind;

namespace {

// Plays a drawn set of questions one after another: ShowQuestion lays out the current one, the tap
// and drop handlers judge input, and Finish starts NextAfter, which repeats the answer, praises or
// pauses, then shows the next question or the end panel. Tiles are not moved directly by the
// handlers; these set target_, and Update glides each tile there. busy_ blocks input from a
// finished question until the next is shown, and leaving_ blocks it once the scene is being left.
// Speech runs through Say, where a newer sequence ends the older one by bumping saying_.
constexpr int kTiles = 6;
// How long the game waits for a line to end before it goes on all the same.
constexpr float kLongestLine = 5;
constexpr float kPauseBetweenLines = 0.25f;
// After an answer shown (no praise), before the next question.
constexpr float kAnswerShownSeconds = 1.2f;
// A tile covers this share of what is left of its way every 1/60 s.
constexpr float kFlightShare = 0.25f;

engine::RectTransform* RectOf(const engine::Ref<engine::GameObject>& go) {
    return go ? go->transform().AsRectTransform() : nullptr;
}

// The clip of a tile's text: a consonant says its letter name, a vowel or syllable itself.
std::string LineOf(const std::string& text) {
    // Expects lower-case text: "b" gives "huruf_B", "a" gives "sk_a" and "bo" gives "sk_bo".
    if (text.size() == 1 && !suku_kata::IsVowel(text[0]))
        return "huruf_" + std::string(1, static_cast<char>(text[0] - 'a' + 'A'));
    return "sk_" + text;
}

}  // namespace

// -1 means not placed; the zeros from the member initializer would read as every tile sitting in
// slot 0.
SukuKataGameController::SukuKataGameController() : screen_("SukuKataGameController") { placedIn_.fill(-1); }

// With a pitch of 260, six tiles run from -650 to 650, four from -390 to 390, and three stand at
// -390, 0 and 390. Five would take the first five places of six.
float SukuKataGameController::TileX(int tile, int count) {
    if (count >= 5) return (tile - 2.5f) * kTilePitch;
    if (count == 3) return (tile - 1) * kTilePitch * 1.5f;
    return (tile - (count - 1) / 2.0f) * kTilePitch;
}

void SukuKataGameController::Start() {
    if (Root* root = Root::instance()) {
        root->RequestBannerAd();
        root->stopSfx();
        root->DuckUnder(voice);
    } else {
        screen_.Warn("no application object is live; the game plays without its sounds");
    }
    const int saved = engine::PlayerPrefs::GetInt(kStepKey, 0);
    // A stored step outside the known range is pulled to the nearest valid one, so the draw and
    // the later step-up start from a usable value.
    step_ = std::clamp(saved, 0, suku_kata::kLastStep);
    if (step_ != saved) screen_.Warn("step " + std::to_string(saved) + " is out of range; starting at " + std::to_string(step_));
    // The drawing code uses the results as indices with max as the container's size, so the
    // function passed in must exclude max. The game has to be drawn before ShowQuestion reads it.
    game_ = suku_kata::DrawGame(step_, [](int min, int max) { return engine::Random::Range(min, max); });
    ShowQuestion();
}

void SukuKataGameController::Update() {
    if (Root* root = Root::instance(); root && app::ScreenBackKeyDown()) {
        // Set before going back, so that a pending NextAfter stops instead of showing another
        // question.
        Leave();
        root->GoBack(Root::kBackToGameSelection);
    }

    // Makes the glide independent of frame rate. At 60 frames a second the share is 0.25; at 30 it
    // is 1 - 0.75 * 0.75 = 0.4375, the same as two of the shorter frames.
    const float share = 1 - std::pow(1 - kFlightShare, engine::Time::deltaTime() * 60);
    for (int i = 0; i < kTiles && i < static_cast<int>(tiles.size()); ++i) {
        auto* rect = RectOf(tiles[i]);
        if (!rect || i == dragged_) continue;
        const engine::Vector2 now = rect->anchoredPosition, to = target_[i];
        const engine::Vector2 step{(to.x - now.x) * share, (to.y - now.y) * share};
        // Each step covers only a share of the rest, so the tile would never quite arrive; within
        // one unit on both axes it is put on the target.
        const bool near = std::abs(to.x - now.x) < 1 && std::abs(to.y - now.y) < 1;
        rect->anchoredPosition = near ? to : engine::Vector2{now.x + step.x, now.y + step.y};
    }
}

void SukuKataGameController::ShowQuestion() {
    const suku_kata::Question& q = current();
    questionMistakes_ = 0;
    busy_ = false;
    dragged_ = -1;
    placedIn_.fill(-1);
    screen_.Write(lvShow, "lvShow", std::to_string(question_ + 1) + "/" + std::to_string(suku_kata::kQuestions));
    screen_.ShowLevelDots(buletanObject, question_ + 1);

    const int count = static_cast<int>(q.tiles.size());
    for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
        if (!tiles[i]) continue;
        const bool used = i < count;
        tiles[i]->SetActive(used);
        if (auto* text = tiles[i]->GetComponentInChildren<engine::Text>(true)) text->text = used ? q.tiles[i] : "";
        // The unused ones wait hidden at the row's end, clear of every row of fewer than six.
        home_[i] = {used ? TileX(i, count) : TileX(kTiles - 1, kTiles), tileRowY};
        // Target and position are both set to home, so tiles appear in place instead of gliding
        // over from the previous question.
        target_[i] = home_[i];
        if (auto* rect = RectOf(tiles[i])) rect->anchoredPosition = home_[i];
    }
    const bool buildWord = q.kind == Kind::BuildWord;
    for (int s = 0; s < static_cast<int>(slots.size()); ++s) {
        if (!slots[s]) continue;
        const bool used = s < static_cast<int>(q.slots.size());
        slots[s]->SetActive(used);
        // Slots stand at 130 and 390 for a word, leaving the left side to the picture at -420. For
        // a syllable they stand at -130 and 130, around the centre.
        const float x = buildWord ? 130 + s * kTilePitch : (s - 0.5f) * kTilePitch;
        if (auto* rect = RectOf(slots[s])) rect->anchoredPosition = {x, upperRowY};
    }
    for (int p = 0; p < static_cast<int>(pictures.size()); ++p) {
        if (!pictures[p]) continue;
        const bool used = p < static_cast<int>(q.pictures.size());
        pictures[p]->SetActive(used);
        // The answer hop scales a picture and can be cut off partway, so the scale is reset here.
        pictures[p]->transform().localScale = {1, 1, 1};
        if (!used) continue;
        if (auto* image = pictures[p]->GetComponentInChildren<engine::Image>())
            image->sprite = engine::LoadSprite("kata/" + q.pictures[p] + ".svg");
        if (auto* rect = RectOf(pictures[p])) rect->anchoredPosition = {buildWord ? -420.0f : (p - 1) * 480.0f, upperRowY};
    }
    if (KataText) {
        KataText->gameObject().SetActive(q.kind == Kind::ReadWord);
        KataText->text = suku_kata::Spelled(q.word);
    } else {
        screen_.Warn("KataText is not set");
    }

    // A new kind is introduced by its prompt; a word to read is only spoken when asked for.
    const bool newKind = question_ == 0 || game_[question_ - 1].kind != q.kind;
    // May stay empty, for a second word to read in a row. SayNow is still called, since even an
    // empty sequence ends the one before it.
    std::vector<std::string> lines;
    if (newKind) lines.push_back(PromptLine());
    if (q.kind != Kind::ReadWord) lines.push_back(QuestionLine());
    SayNow(std::move(lines));
}

// Gives "sk_bo" for the syllable kinds and "sk_kata_bola" for the word kinds. The speaker button
// uses it for a word to read as well.
std::string SukuKataGameController::QuestionLine() const {
    const suku_kata::Question& q = current();
    return q.kind == Kind::HearSyllable || q.kind == Kind::BuildSyllable ? "sk_" + q.syllable : "sk_kata_" + q.word;
}

std::string SukuKataGameController::PromptLine() const {
    const Root* root = Root::instance();
    const bool english = root && root->noBahasa == Root::kEnglish;
    const Kind kind = current().kind;
    // Both building kinds share one prompt. Without a Root the line without "_en" is used.
    const std::string line = kind == Kind::HearSyllable ? "sk_dengar" : kind == Kind::ReadWord ? "sk_mana" : "sk_susun";
    return english ? line + "_en" : line;
}

int SukuKataGameController::SlotOf(int tile) const {
    return tile >= 0 && tile < kTiles ? placedIn_[tile] : -1;
}

bool SukuKataGameController::TakesTiles() const {
    const Kind kind = current().kind;
    return kind == Kind::BuildSyllable || kind == Kind::BuildWord;
}

// A tap on a syllable to hear is judged at once. In the building kinds it takes a placed tile back
// at no cost, or tries a loose one in the lowest free slot.
void SukuKataGameController::TapTile(int tile) {
    const suku_kata::Question& q = current();
    if (busy_ || leaving_ || tile < 0 || tile >= static_cast<int>(q.tiles.size())) return;
    if (q.kind == Kind::HearSyllable) return q.tiles[tile] == q.syllable ? Right() : Wrong();
    if (!TakesTiles()) return;
    if (placedIn_[tile] >= 0) return SendHome(tile);
    int free = 0;
    while (free < static_cast<int>(q.slots.size()) &&
           std::find(placedIn_.begin(), placedIn_.end(), free) != placedIn_.end())
        ++free;
    if (free >= static_cast<int>(q.slots.size())) return;
    // Compared with the first free slot only: for slots "bo" and "la", tapping "la" first is a
    // mistake, while dragging it onto the second slot is accepted.
    if (q.tiles[tile] == q.slots[free])
        Place(tile, free);
    else
        Wrong();
}

bool SukuKataGameController::PickUpTile(int tile) {
    if (busy_ || leaving_ || !TakesTiles() || tile < 0 || tile >= static_cast<int>(current().tiles.size())) return false;
    // From here Update leaves the tile alone. Its slot is not given up until DropTile, so a drag
    // alone changes no answer.
    dragged_ = tile;
    if (auto* rect = RectOf(tiles[tile])) rect->transform().SetAsLastSibling();
    return true;
}

void SukuKataGameController::DropTile(int tile, int slot) {
    // ShowQuestion clears dragged_, so a drop that arrives after the question has changed is
    // ignored.
    if (tile != dragged_) return;
    // Cleared before the busy check, so a tile let go after the question has finished still glides
    // to its target.
    dragged_ = -1;
    // The placement turns the world position the drag wrote into the anchored one, so the tile
    // flies on from where the finger left it.
    if (auto* rect = RectOf(tiles[tile])) rect->UpdatePlacement();
    const suku_kata::Question& q = current();
    if (busy_ || leaving_) return;
    // Gives up the tile's own slot first; dropped back where it was, it would find that slot taken
    // otherwise.
    placedIn_[tile] = -1;
    const bool taken = std::find(placedIn_.begin(), placedIn_.end(), slot) != placedIn_.end();
    // Letting go beside the slots or over a filled one sends the tile home without counting a
    // mistake.
    if (slot < 0 || slot >= static_cast<int>(q.slots.size()) || taken) return SendHome(tile);
    if (q.tiles[tile] == q.slots[slot]) return Place(tile, slot);
    // Must come before Wrong, which may place this very tile when it shows the answer; sending it
    // home afterwards would undo that.
    SendHome(tile);
    Wrong();
}

// Callers make sure that the slot is free and the text fits. Filling the last slot ends the
// question, and NextAfter then speaks the answer in place of the tile's own line.
void SukuKataGameController::Place(int tile, int slot) {
    placedIn_[tile] = slot;
    if (auto* rect = RectOf(slots[slot])) target_[tile] = rect->anchoredPosition;
    const suku_kata::Question& q = current();
    const int placed = static_cast<int>(std::count_if(placedIn_.begin(), placedIn_.end(), [](int s) { return s >= 0; }));
    // The mistake count reaches the limit only inside Wrong, so at the limit it is Wrong filling
    // the slots and the question must not score.
    if (placed == static_cast<int>(q.slots.size()))
        return questionMistakes_ >= suku_kata::kMistakesBeforeAnswer ? Finish(false) : Right();
    SayNow({LineOf(q.tiles[tile])});
}

void SukuKataGameController::SendHome(int tile) {
    placedIn_[tile] = -1;
    target_[tile] = home_[tile];
}

void SukuKataGameController::TapPicture(int picture) {
    const suku_kata::Question& q = current();
    if (busy_ || leaving_ || picture < 0 || picture >= static_cast<int>(q.pictures.size())) return;
    // In a word to build, the picture is a free hint: it says the word and counts nothing.
    if (q.kind == Kind::BuildWord) return SayNow({"sk_kata_" + q.word});
    if (q.kind != Kind::ReadWord) return;
    if (picture == q.rightPicture) return Right();
    SayNow({"sk_kata_" + q.word});
    Wrong();
}

void SukuKataGameController::TombolSpeakerQuestion() {
    if (!busy_ && !leaving_) SayNow({QuestionLine()});
}

void SukuKataGameController::Right() {
    // A question scores only without a mistake; one answered after a mistake is still praised.
    if (questionMistakes_ == 0) ++correct_;
    Finish(true);
}

void SukuKataGameController::Wrong() {
    if (Root* root = Root::instance()) root->playSfx("salah");
    screen_.Blink(BlinkBox, BlinkAnim);
    ++questionMistakes_;
    ++totalMistakes_;
    if (questionMistakes_ < suku_kata::kMistakesBeforeAnswer) return;
    // Shown, not scored: the right tiles go to their slots, the rest home.
    const suku_kata::Question& q = current();
    if (TakesTiles()) {
        // Empties every slot first, so the refill does not depend on what the player had placed. A
        // tile already in its right slot does not visibly move, as only its target changes and is
        // set back at once.
        for (int t = 0; t < static_cast<int>(q.tiles.size()); ++t) SendHome(t);
        for (int s = 0; s < static_cast<int>(q.slots.size()); ++s)
            for (int t = 0; t < static_cast<int>(q.tiles.size()); ++t)
                if (placedIn_[t] < 0 && q.tiles[t] == q.slots[s]) {
                    // Passing over placed tiles matters when syllables repeat: for slots "su" and
                    // "su" the first matching tile takes slot 0 and the second takes slot 1.
                    Place(t, s);
                    break;
                }
        if (busy_) return;  // the last placement finished the question
    }
    Finish(false);
}

void SukuKataGameController::Finish(bool answered) {
    // The first call wins, so one question cannot start two NextAfter routines and skip a
    // question.
    if (busy_) return;
    busy_ = true;
    StartCoroutine(NextAfter(answered));
}

engine::Routine SukuKataGameController::NextAfter(bool answered) {
    const suku_kata::Question q = current();
    // The picture to animate: the right one for a word to read, the only one for a word to build,
    // and -1 for the syllable kinds, which have none.
    const int shown = q.kind == Kind::ReadWord ? q.rightPicture : q.kind == Kind::BuildWord ? 0 : -1;
    // The answer once more: the syllable, the word syllable by syllable, the word read.
    std::vector<std::string> lines{q.kind == Kind::BuildWord  ? "sk_eja_" + q.word
                                   : q.kind == Kind::ReadWord ? "sk_kata_" + q.word
                                                              : "sk_" + q.syllable};
    SayNow(std::move(lines));
    // Read after SayNow because Say bumps saying_; a different value later means another sequence
    // has taken over, and the wait ends.
    const int said = saying_;
    // The picture cheers: a hop and back while its word is said.
    float t = 0;
    // Waits at least 0.6 seconds for the hop, longer while the voice plays, but no longer than
    // kLongestLine.
    while (said == saying_ && (t < 0.6f || (voice && voice->isPlaying())) && t < kLongestLine) {
        if (shown >= 0 && shown < static_cast<int>(pictures.size()) && pictures[shown]) {
            // Half a sine wave: scale 1 at the start, 1.15 at 0.3 seconds and back to 1 at 0.6.
            const float hop = t < 0.6f ? 1 + 0.15f * std::sin(t / 0.6f * 3.14159f) : 1;
            pictures[shown]->transform().localScale = {hop, hop, 1};
        }
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    if (answered) {
        screen_.BeginPraise(AnimBox, quiz::Placement::InFront);
        co_await engine::WaitForSeconds(quiz::kPraiseSeconds);
        screen_.Show(AnimBox, "AnimBox", false);
    } else {
        co_await engine::WaitForSeconds(kAnswerShownSeconds);
    }
    // Tested after the waits, as the player may have left during them.
    if (leaving_) co_return;
    ++question_;
    // busy_ stays set once the end panel is up, so tiles and pictures no longer react. current()
    // then keeps returning the last question.
    if (question_ >= suku_kata::kQuestions)
        ShowEndPanel();
    else
        ShowQuestion();
}

void SukuKataGameController::SayNow(std::vector<std::string> lines) { StartCoroutine(Say(std::move(lines))); }

engine::Routine SukuKataGameController::Say(std::vector<std::string> lines) {
    // Each sequence remembers its own number. If number 7 is speaking and 8 starts, 7 sees the
    // mismatch after its next wait and ends without touching the clip again.
    const int mine = ++saying_;
    if (!voice) {
        screen_.Warn("voice is not set");
        co_return;
    }
    for (const std::string& line : lines) {
        if (mine != saying_) co_return;
        voice->clip = engine::LoadClip("voice/" + line + ".wav");
        voice->Play();
        float t = 0;
        // Waits a frame before the first look at isPlaying. The time limit keeps a clip that never
        // reports its end from holding up the sequence.
        do {
            co_await engine::NextFrame{};
            t += engine::Time::deltaTime();
        } while (mine == saying_ && voice && voice->isPlaying() && t < kLongestLine);
        co_await engine::WaitForSeconds(kPauseBetweenLines);
        if (!voice) co_return;
    }
}

void SukuKataGameController::ShowEndPanel() {
    screen_.ShowEndPanel({EndBox, EndScore, EndBest, Bintang}, score(), kBestScoreKey, quiz::Placement::InFront);
    const std::vector<std::string> stars = quiz::StarStates(score());
    // Only a result with the third star raises the step, up to kLastStep. step_ itself stays as it
    // is; Start reads the stored value the next time the scene loads.
    if (!stars.empty() && stars.back() == "Bintang3" && step_ < suku_kata::kLastStep)
        engine::PlayerPrefs::SaveBatch({{kStepKey, step_ + 1}});
    const Root* root = Root::instance();
    SayNow({root && root->noBahasa == Root::kEnglish ? "sk_pintar_en" : "sk_pintar"});
}

void SukuKataGameController::BackPress() {
    Root* root = Root::instance();
    if (!root) return screen_.Warn("no application object is live; back is ignored");
    // Reached only with a Root: without one leaving_ stays false and the game remains playable.
    Leave();
    quiz::LeaveToGameSelection(*root, screen_);
}

void SukuKataGameController::EndBoxContinuePress() {
    Root* root = Root::instance();
    if (!root) return screen_.Warn("no application object is live; continue is ignored");
    Leave();
    quiz::StartNewGame(*root, screen_, kSceneName);
}

void SukuKataGameController::EndBoxMenuPress() {
    Root* root = Root::instance();
    if (!root) return screen_.Warn("no application object is live; menu is ignored");
    Leave();
    quiz::EndToGameSelection(*root, screen_);
}
