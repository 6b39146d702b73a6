// The album of letters: pages of letter buttons built from the catalogue and the saved progress.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/template.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "tracing/shapes_manager.h"

class TableShape;

// Builds the album one frame after its scene starts, all in one frame behind `loading`: a page
// per `shapesPerGroup` letters, a pointer per page, and per letter a button with a still copy of
// the letter (its traced strokes in the child's colours), its stars or its lock. Then it hands the
// pages to the scroller, which opens on the page of the letter to trace next.
class ShapesTable : public engine::Behaviour {
public:
    ShapesTable();

    bool createGroupsPointers = true;
    bool saveLastSelectedGroup = true;
    engine::Ref<engine::GameObject> groupsParent;
    engine::Ref<engine::GameObject> pointersParent;
    engine::Ref<engine::Text> collectedStarsText;
    engine::Ref<engine::GameObject> loading;
    engine::SpritePtr starOn, starOff;
    engine::Template shapeTemplate;
    engine::Template shapesGroupTemplate;
    engine::Template pointerTemplate;
    // The pencil badge put on a card with three stars (a `Button`): it opens the letter written
    // from memory. The card's "MemoryStars" row ("FirstStar".."ThirdStar") shows that level's stars.
    engine::Template memoryBadgeTemplate;
    int shapesPerGroup = 12;
    int columnsPerGroup = 3;
    bool EnableGroupGridLayout = true;

    int collectedStars = 0;

    engine::Routine CreateShapes();
    // Lock, stars and opening page of one letter button.
    void SettingUpTableShape(ShapesManager::Shape& shape, TableShape* tableShape, int ID, int groupIndex);
    void SetSelectedGroup(int groupIndex);
    // The pencil badge and the second star row of a card whose letter has three stars.
    void SetUpMemoryLevel(TableShape& tableShape, int ID);
    // Told by the scroller of every page change.
    void OnChangeGroup(int currentGroup);

    // Builds the album now (what CreateShapes does after its one-frame wait).
    void BuildAlbum();

protected:
    void Start() override;

private:
    void SetAlbumShown(bool shown) const;
    // The first `lit` stars of a row ("FirstStar".."ThirdStar") lit, the rest unlit.
    void LightStars(engine::GameObject* row, int lit) const;
    // False, with a warning, when a template or the page container is missing.
    bool CanBuild() const;
    // A page with its pointer.
    engine::GameObject& AddPage(int groupIndex);
    // The button of letter `ID` on `page`, with its still copy, pressed to open the letter.
    TableShape* AddLetterButton(ShapesManager::Shape& record, engine::GameObject& page, int ID);
    void MakeStillCopy(ShapesManager::Shape& record, engine::GameObject& button, int ID);
};
