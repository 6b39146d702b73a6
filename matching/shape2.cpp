// Card start (label and picture), the letter sounds of a finished pair, and event forwarding.
#include "matching/shape2.h"

#include <algorithm>

#include "core/root.h"
#include "engine/core/debug.h"
#include "engine/core/find.h"
#include "engine/core/routine.h"
#include "engine/core/service.h"
#include "engine/ui/image.h"
#include "matching/game_manager2.h"
#include "matching/matching_level.h"

namespace {

// Sets up one card of the matching board and passes its pointer events on. Start asks
// CardLabelIndex for the card's label and shows it as text or as a picture, depending on jenis;
// the label also stays in s, from which the sounds later take their letter. The cards share one
// reference to the matching engine, held in this service, and the four event methods drop the
// event when no engine is found.
struct Shape2Shared : engine::Service {
    engine::Ref<GameManager2> gameManager;
};

void Warn(const Shape2& card, const std::string& what) {
    engine::Debug::LogWarning("Shape2 '" + card.gameObject().name + "': " + what);
}

}  // namespace

Shape2::Shape2() : kumpulanNama(LabelTable()) {}

std::array<std::string, Shape2::kLabelCount> Shape2::LabelTable() {
    std::array<std::string, kLabelCount> table;
    for (int i = 0; i < kLabelCount; ++i) {
        // The remainder wraps the alphabet: i = 25 gives 'Z', i = 26 gives 'A' again, and the last
        // entry, i = 32, gives 'G'.
        char letter = static_cast<char>('A' + i % 26);
        table[static_cast<std::size_t>(i)] = std::string(1, letter) + "  " + static_cast<char>(letter - 'A' + 'a');
    }
    return table;
}

GameManager2* Shape2::gameManager() {
    auto& shared = engine::service<Shape2Shared>().gameManager;
    if (!shared) shared = engine::FindObjectOfType<GameManager2>();
    return shared.get();
}

void Shape2::Start() {
    connected = false;
    // Called only to fill the shared reference before the first pointer event; the result is not
    // needed here.
    gameManager();
    Root* root = Root::instance();
    if (!root) {
        Warn(*this, "no application object is live; the card shows nothing");
        return;
    }
    int index = matching::CardLabelIndex(*root, no);
    // Keeps the array access below in range: -1 becomes 0 and 33 becomes 32.
    if (index < 0 || index >= kLabelCount) {
        Warn(*this, "label index " + std::to_string(index) + " is outside the table; clamped");
        index = std::clamp(index, 0, kLabelCount - 1);
    }
    const auto i = static_cast<std::size_t>(index);
    if (jenis == "kiri") {
        if (textShow)
            textShow->text = kumpulanNama[i];
        else
            Warn(*this, "textShow is not set");
    }
    // The picture uses the same index as the text, so gambar must be in the order of the label
    // table; it may be shorter, in which case the card keeps its picture and warns.
    if (jenis == "kanan") {
        engine::Image* image = imageShow ? imageShow->GetComponentInChildren<engine::Image>(true) : nullptr;
        if (!image)
            Warn(*this, "imageShow has no image");
        else if (i >= gambar.size())
            Warn(*this, "gambar has no entry " + std::to_string(index));
        else
            image->sprite = gambar[i];
    }
    // Set for both kinds of card, even when the text or picture could not be shown, so that either
    // card of a pair can sound its letter.
    s = kumpulanNama[i];
}

void Shape2::mainkanSuaraHuruf() { StartCoroutine(PlaySounds()); }

engine::Routine Shape2::PlaySounds() {
    // Copied before the wait, so both sounds use the same letter even if s changes in between; "B
    // b" gives "B", and an empty s gives an empty string.
    const std::string letter = s.substr(0, 1);
    if (Root* root = Root::instance()) root->playNamaHuruf(letter);
    co_await engine::WaitForSeconds(0.5f);
    // Root is looked up again because half a second has passed and the earlier pointer may no
    // longer hold.
    if (Root* root = Root::instance()) root->playNamaObjek(letter);
    engine::Debug::Log("suara");
}

void Shape2::OnShapeClickDownEvent(Shape2* shape) {
    if (auto* gm = gameManager()) gm->OnShapeClickDown(shape);
}
void Shape2::OnShapeClickEnterEvent(Shape2* shape) {
    if (auto* gm = gameManager()) gm->OnShapeClickEnter(shape);
}
void Shape2::OnShapeClickExitEvent(Shape2* shape) {
    if (auto* gm = gameManager()) gm->OnShapeClickExit(shape);
}
void Shape2::OnShapeClickUpEvent(Shape2* shape) {
    if (auto* gm = gameManager()) gm->OnShapeClickUp(shape);
}

void Shape2::Reset() {
    connected = false;
    shapeClicked = false;
}

void Shape2::Lift(bool up) {
    // A repeated call must not get through: a second Lift(true) would save the enlarged scale as
    // the rest scale, and lowering would then leave the card at 1.12 times its size. It also stops
    // a Lift(false) before the first lift from applying rest values that were never saved.
    if (up == lifted_) return;
    lifted_ = up;
    // The card's fill lights up: the frame's own colour is already a warm yellow.
    auto* inside = transform().Find("Fill");
    // The fill is optional; without it the card still changes size.
    auto* fill = inside ? inside->GetComponent<engine::Image>() : nullptr;
    if (up) {
        restScale_ = transform().localScale;
        transform().localScale = restScale_ * kLiftScale;
        if (fill) {
            restFill_ = fill->color;
            fill->color = kGlow;
        }
    } else {
        transform().localScale = restScale_;
        if (fill) fill->color = restFill_;
    }
}

void Shape2::SetColor(engine::Color color) {
    if (auto* border = transform().Find("Border"))
        if (auto* image = border->GetComponent<engine::Image>()) image->color = color;
    if (auto* text = transform().Find("Text"))
        if (auto* widget = text->GetComponent<engine::Text>()) widget->color = color;
}
