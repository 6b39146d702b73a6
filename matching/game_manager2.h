// The matching engine of the board: turns the cards' pointer events into drawn connections,
// counts wrong moves, and ends the level once every card is connected.
#pragma once
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"

class Line2;
class MenjodohkanGameController;
class Pencil2;
class Shape2;

class GameManager2 : public engine::Behaviour {
public:
    bool interactable = false;
    bool enableDragging = false;
    engine::Ref<Shape2> currentShape;
    engine::Ref<engine::GameObject> leftGroup, rightGroup;
    engine::Ref<Shape2> previousShape;
    engine::Vector3 lastClickPosition;
    engine::Ref<Line2> draggingLine;
    engine::Template lineTemplate;
    engine::Ref<engine::GameObject> lineArrow;
    engine::Ref<Pencil2> currentPencil, previousPencil;
    engine::Vector3 pencilDefaultScale, pencilActiveScale;
    engine::AudioClipPtr doneSFX;
    std::vector<engine::Ref<Pencil2>> pencils;
    int currentLineSortingOrder = 0;
    bool randomShuffleOnStart = true;
    engine::Ref<MenjodohkanGameController> menjodohkanGameController;

    static constexpr const char* kLineTag = "Line";

    // The engine of the loaded scene, or null.
    static GameManager2* instance();

    void OnShapeClickDown(Shape2* shape);
    void OnShapeClickEnter(Shape2* shape);
    void OnShapeClickExit(Shape2* shape);
    void OnShapeClickUp(Shape2* shape);

    // Every card of the column takes one of the column's places, in an order drawn at random.
    void RandomShuffle(engine::GameObject* groupTransform);
    bool MatchingCompleted() const;
    engine::Routine ResumeWin();
    void CleanScreen();
    void DisableGameManager() { interactable = false; }
    void EnableGameManager() { interactable = true; }

    // Tapping where a drag is hard: a card pressed and let go on itself is chosen (lifted and
    // glowing); a tap on a card of the other column then makes the same move as a line drawn
    // between the two. Tapping the chosen card again, or anything else, lets it go.
    engine::Ref<Shape2> chosen;
    void Choose(Shape2* card);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void MakePair(Shape2& start, Shape2& entered);
    // The move from one card to another, drawn or tapped: a pair is joined, else a wrong move.
    void Move(Shape2& start, Shape2& target);
    void TapMove(Shape2& start, Shape2& target);
    bool ReleasedOn(const Shape2& card) const;
    int cardPressFrame_ = -1;
    bool pressLetGo_ = false;  // this press let the chosen card go: its release chooses nothing
    void ShowArrow(bool visible);
    void NextPencil();
};
