// Presses, entries and releases on the cards; pairs, wrong moves and the end of a level.
#include "matching/game_manager2.h"

#include "core/instance_slot.h"
#include "core/root.h"
#include "engine/core/debug.h"
#include "engine/core/destroy.h"
#include "engine/core/find.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "games/quiz/quiz_flow.h"
#include "matching/common_util2.h"
#include "matching/line2.h"
#include "matching/menjodohkan_game_controller.h"
#include "matching/pencil2.h"
#include "matching/shape2.h"

namespace {

// Pointer events from the cards drive one shared state. A press stores the card in previousShape
// and starts the line, Update stretches that line to the pointer, and entering an unconnected card
// leads to Move, which joins the pair or counts a mistake and ends the drag. A press let go on its
// own card sets chosen instead, and a press on a card of another jenis then reaches the same Move
// through TapMove. Joining the last pair starts ResumeWin, which ends the level after a pause.
// Card events are ignored while interactable is false.
constexpr int kShufflePasses = 3;
constexpr float kWinPause = 1.2f;

void Warn(const std::string& what) { engine::Debug::LogWarning("GameManager2: " + what); }

// A card on a canvas has its placement refreshed before the position is read, so line ends and
// shuffled places follow the current layout.
engine::Vector3 WorldPositionOf(engine::Transform& t) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&t)) rect->UpdatePlacement();
    return t.position();
}

}  // namespace

GameManager2* GameManager2::instance() { return app::InstanceOf<GameManager2>().get(); }

// The first live engine keeps the slot; a later one does not replace it.
void GameManager2::Awake() {
    auto& live = app::InstanceOf<GameManager2>();
    if (!live) live = this;
}

void GameManager2::Start() {
    pencils.clear();
    for (Pencil2* p : engine::FindObjectsOfType<Pencil2>()) pencils.emplace_back(p);
    // The pencils' own start may come after this one; the scales they settle are needed now.
    for (auto& p : pencils) p->SetUp();
    interactable = true;
    if (currentPencil) {
        previousPencil = currentPencil;
        currentPencil->SetScaleToActive();
    }
    // New connections start at the drag line's sorting order and MakePair adds one after each, so
    // a drag line at 5 gives connections at 5, 6, 7.
    if (draggingLine) currentLineSortingOrder = draggingLine->lineSortingOrder;
    if (randomShuffleOnStart) {
        RandomShuffle(leftGroup.get());
        RandomShuffle(rightGroup.get());
    }
}

void GameManager2::Update() {
    // A press on anything but a card lets the chosen one go.
    if (chosen && engine::Input::GetMouseButtonDown(0) && cardPressFrame_ != engine::Time::frameCount()) Choose(nullptr);
    // Once a release or a finished pair clears enableDragging, the line's end no longer follows
    // the pointer, which leaves it free to retract.
    if (!interactable || !enableDragging) return;
    engine::Vector3 pointer = engine::Input::mousePosition();
    engine::Camera* camera = engine::Camera::main();
    engine::Vector3 world = camera ? camera->ScreenToWorldPoint(pointer) : engine::Canvas::ScreenToWorld(pointer);
    lastClickPosition = {world.x, world.y, 0};
    if (lineArrow) {
        lineArrow->SetActive(true);
        lineArrow->transform().SetPosition(lastClickPosition);
    }
    if (draggingLine) draggingLine->SetSecondPoint(lastClickPosition);
}

void GameManager2::RandomShuffle(engine::GameObject* groupTransform) {
    if (!groupTransform) {
        engine::Debug::LogWarning("Group transform reference is not defined in the GameManager component");
        return;
    }
    std::vector<Shape2*> cards = groupTransform->GetComponentsInChildren<Shape2>();
    if (cards.empty()) return;
    std::vector<int> order(cards.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = static_cast<int>(k);
    CommonUtil2::Shuffle(order, kShufflePasses);
    // The drawn order is applied as a permutation: card k takes the place that card order[k]
    // had before any card moved, so every arrangement of the column is equally likely.
    std::vector<engine::Vector3> places;
    // All places are read before the first card moves, or a later card could copy a place already
    // changed. With order {2, 0, 1}, card 0 goes to card 2's old place, card 1 to card 0's and
    // card 2 to card 1's.
    for (Shape2* card : cards) places.push_back(WorldPositionOf(card->transform()));
    for (std::size_t k = 0; k < cards.size(); ++k)
        cards[k]->transform().SetPosition(places[static_cast<std::size_t>(order[k])]);
}

// Looks at the cards of both columns, and is also true when the scene holds no card.
bool GameManager2::MatchingCompleted() const {
    for (Shape2* card : engine::FindObjectsOfType<Shape2>())
        if (!card->connected) return false;
    return true;
}

void GameManager2::ShowArrow(bool visible) {
    if (lineArrow) lineArrow->SetActive(visible);
}

void GameManager2::OnShapeClickDown(Shape2* shape) {
    if (!shape || !interactable) return;
    cardPressFrame_ = engine::Time::frameCount();
    pressLetGo_ = false;
    // A press while a card is chosen has three outcomes. On the chosen card it only lets go, and
    // pressLetGo_ keeps the release from choosing it again. On an unconnected card of another
    // jenis it makes the move at once. On any other card it goes on as a fresh press, so an
    // unconnected card of the same jenis can become the new choice on release.
    if (Shape2* first = chosen.get()) {
        Choose(nullptr);
        pressLetGo_ = first == shape;
        if (first != shape && first->jenis != shape->jenis && !shape->connected) {
            pressLetGo_ = true;
            return TapMove(*first, *shape);
        }
    }
    previousShape = shape;
    currentShape = shape;
    shape->shapeClicked = true;
    // With currentShape null the release cannot count as a tap, so a connected card is never
    // chosen, and no line starts from it.
    if (shape->connected) {
        currentShape = nullptr;
        return;
    }
    // The press is already recorded here, so choosing by tap works even without a drag line.
    if (!draggingLine) return Warn("draggingLine is not set");
    draggingLine->SetFirstPoint(WorldPositionOf(shape->transform()));
    // Stops a line still springing back from the last move, which would otherwise pull against the
    // pointer.
    draggingLine->isLerping = false;
    enableDragging = true;
    if (currentPencil) {
        draggingLine->SetColor(currentPencil->color);
        if (draggingLine->lineArrow) TintPicture(*draggingLine->lineArrow, currentPencil->color);
    }
    ShowArrow(true);
}

void GameManager2::OnShapeClickEnter(Shape2* shape) {
    if (!shape || !interactable) return;
    currentShape = shape;
    // Passing over a connected card costs no mistake and leaves the drag running, since
    // previousShape is kept.
    if (shape->connected) {
        currentShape = nullptr;
        return;
    }
    if (!previousShape) return;
    Move(*previousShape, *shape);
}

void GameManager2::Move(Shape2& start, Shape2& target) {
    // The pairing is read from the target's partner, and both cards must still be free.
    const bool pair = target.partner.get() == &start && !target.connected && !start.connected;
    if (!pair) {
        if (menjodohkanGameController)
            menjodohkanGameController->TambahKesalahan();
        else
            Warn("menjodohkanGameController is not set; the wrong move is not counted");
        // A wrong move ends the drag at once, without waiting for the finger to lift; the real
        // release then finds previousShape null and chooses nothing.
        OnShapeClickUp(&target);
        return;
    }
    MakePair(start, target);
}

// The line is drawn from the chosen card to the tapped one; a wrong one springs back as after a drag.
void GameManager2::TapMove(Shape2& start, Shape2& target) {
    if (draggingLine) {
        draggingLine->SetFirstPoint(WorldPositionOf(start.transform()));
        draggingLine->SetSecondPoint(WorldPositionOf(target.transform()));
        draggingLine->isLerping = false;
        if (currentPencil) draggingLine->SetColor(currentPencil->color);
    }
    // Both fields are set as a drag would leave them, so the release inside a wrong Move sees two
    // different cards and does not take it for a tap. enableDragging stays off, so Update does not
    // move the line's end to the pointer.
    previousShape = start;
    currentShape = target;
    Move(start, target);
}

void GameManager2::Choose(Shape2* card) {
    if (chosen) chosen->Lift(false);
    chosen = card;
    if (card) card->Lift(true);
}

// Goes through every hit under the pointer, not just the first, and accepts the card's children
// too, so a picture or label on the card counts as the card.
bool GameManager2::ReleasedOn(const Shape2& card) const {
    const engine::Vector3 at = engine::Input::mousePosition();
    for (engine::GameObject* hit : engine::EventSystem::current().RaycastAll({at.x, at.y}))
        if (hit == &card.gameObject() || hit->transform().IsChildOf(card.transform())) return true;
    return false;
}

void GameManager2::MakePair(Shape2& start, Shape2& entered) {
    const std::string startName = start.gameObject().name;
    const std::string enteredName = entered.gameObject().name;
    engine::Debug::Log("New connection between " + startName + " and " + enteredName);
    entered.mainkanSuaraHuruf();
    // Both flags must be set before MatchingCompleted is asked, or the last pair would never
    // complete the level.
    start.connected = true;
    entered.connected = true;
    if (MatchingCompleted()) {
        engine::Debug::Log("Matching level has been completed sucessfully");
        // The end of the level is started only when doneSFX is set.
        if (doneSFX) StartCoroutine(ResumeWin());
    }

    const engine::Vector3 from = WorldPositionOf(start.transform());
    const engine::Vector3 to = WorldPositionOf(entered.transform());
    if (lineTemplate) {
        // The permanent line is a separate copy, because the drag line is used again for the next
        // move.
        auto& copy = engine::Instantiate(lineTemplate, engine::Vector3{}, engine::Vector3{});
        copy.name = "Line " + startName + " => " + enteredName;
        if (auto* line = copy.GetComponent<Line2>()) {
            line->SetSortingOrder(currentLineSortingOrder);
            line->InitLine();
            line->SetFirstPoint(from);
            line->SetSecondPoint(to);
            if (currentPencil) line->SetColor(currentPencil->color);
        } else {
            Warn("the line template carries no Line2");
        }
    } else {
        Warn("lineTemplate is not set");
    }

    if (draggingLine) {
        draggingLine->SetSortingOrder(currentLineSortingOrder);
        // Shrinks the drag line to a single point at its far end, so it does not lie over the new
        // connection.
        draggingLine->SetFirstPoint(draggingLine->secondPoint);
        if (draggingLine->lineArrow) draggingLine->lineArrow->SetActive(false);
    }
    currentShape = nullptr;
    previousShape = nullptr;
    enableDragging = false;
    currentLineSortingOrder += 1;
    NextPencil();
}

void GameManager2::NextPencil() {
    // The old pencil shrinks before the draw, because the same pencil may be drawn again and must
    // then end up active.
    if (currentPencil) currentPencil->SetScaleToDefault();
    // Destroyed pencils are dropped first so the draw cannot land on one; if none is left, the
    // current pencil stays.
    std::erase_if(pencils, [](const engine::Ref<Pencil2>& p) { return !p; });
    if (pencils.empty()) return;
    auto& next = pencils[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pencils.size())))];
    previousPencil = next;
    currentPencil = next;
    next->SetScaleToActive();
}

engine::Routine GameManager2::ResumeWin() {
    co_await engine::WaitForSeconds(kWinPause);
    Root* root = Root::instance();
    if (!root) {
        Warn("no application object is live; the level does not end");
        co_return;
    }
    // The question is counted only after the pause. Praise and EndPanel each open their box; any
    // other answer shows nothing here.
    const quiz::Next next = quiz::CountFinishedQuestion(*root);
    if (!menjodohkanGameController) {
        Warn("menjodohkanGameController is not set; the level does not end");
        co_return;
    }
    if (next == quiz::Next::Praise) StartCoroutine(menjodohkanGameController->ShowAnimBox());
    if (next == quiz::Next::EndPanel) menjodohkanGameController->ShowEndBox();
}

// Leaving a card changes nothing, so currentShape can still name the pressed card after the
// pointer has moved off it. That is why the release also asks ReleasedOn.
void GameManager2::OnShapeClickExit(Shape2*) {}

void GameManager2::OnShapeClickUp(Shape2* shape) {
    if (!shape || !interactable) return;
    // Let go on the card it was pressed on, with no other card met: a tap, which chooses it.
    const bool tapped = previousShape.get() == shape && currentShape.get() == shape;
    if (tapped && !pressLetGo_ && !shape->connected && ReleasedOn(*shape)) Choose(shape);
    if (currentShape) currentShape->shapeClicked = false;
    if (previousShape) previousShape->shapeClicked = false;
    previousShape = nullptr;
    currentShape = nullptr;
    enableDragging = false;
    // Hands the line to its own retraction, also after a plain tap.
    if (draggingLine) draggingLine->isLerping = true;
}

void GameManager2::CleanScreen() {
    Choose(nullptr);
    // Finished connections are found by tag alone, so the line template has to carry it.
    for (engine::GameObject* line : engine::GameObject::FindGameObjectsWithTag(kLineTag)) engine::Destroy(*line);
    for (Shape2* card : engine::FindObjectsOfType<Shape2>()) card->Reset();
    previousShape = nullptr;
    currentShape = nullptr;
}
