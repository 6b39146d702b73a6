// The album of letters.
#include "tracing/shapes_table.h"

#include <algorithm>
#include <any>
#include <cctype>
#include <string>
#include <vector>

#include "core/root.h"
#include "engine/anim/animator.h"
#include "engine/core/debug.h"
#include "engine/core/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tracing/common_util.h"
#include "tracing/data_manager.h"
#include "tracing/group.h"
#include "tracing/pointer.h"
#include "tracing/scroll_slider.h"
#include "tracing/shape.h"
#include "tracing/table_shape.h"
#include "tracing/ui_events.h"

namespace {

using engine::GameObject;

// Builds the album's pages of letter cards in one pass over the catalogue. For each letter
// AddLetterButton makes the card with a still, scaled copy of the letter, then SettingUpTableShape
// applies the saved lock and stars, adds to the running star total and may choose the opening
// page. The saved lock and stars are also written into the catalogue record. The scroller is
// initialised last, when the pages, the pointers and its start index are in place.
GameObject* ChildNamed(GameObject& parent, const std::string& name) {
    engine::Transform* t = parent.transform().Find(name);
    return t ? &t->gameObject() : nullptr;
}

void Hide(GameObject* go) {
    if (go) go->SetActive(false);
}

// The from and to numbers of a stroke named word-from-to.
bool StrokeNumbers(const std::string& name, int& from, int& to) {
    // "A-1-2" has its dashes at 1 and 3 and gives 1 and 2. A third dash ends the second number,
    // and what follows it is ignored.
    const auto a = name.find('-');
    const auto b = a == std::string::npos ? a : name.find('-', a + 1);
    if (b == std::string::npos) return false;
    const auto c = name.find('-', b + 1);
    const std::string first = name.substr(a + 1, b - a - 1);
    const std::string second = name.substr(b + 1, c == std::string::npos ? std::string::npos : c - b - 1);
    auto number = [](const std::string& text, int& out) {
        // At most nine digits keep the value within a 32-bit int, so std::stoi cannot throw here;
        // signs and blanks fail the digit test.
        if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) return false;
        out = std::stoi(text);
        return true;
    };
    return number(first, from) && number(second, to);
}

// Scales the copy of a letter into its card's holder: the templates are made at the tracing
// screen's size.
void FitInto(GameObject& copy, GameObject& content) {
    float s = 1;
    auto* holder = content.GetComponent<engine::RectTransform>();
    auto* rect = copy.GetComponent<engine::RectTransform>();
    if (holder && rect) {
        const engine::Rect box = holder->rect(), letter = rect->rect();
        // The guide lines reach past the letter's box on both sides; everything drawn stays
        // inside the card with a margin.
        float width = letter.width, height = letter.height;
        if (GameObject* guides = ChildNamed(copy, "Guides"))
            for (auto* line : guides->GetComponentsInChildren<engine::RectTransform>(true))
                if (line->transform().parent() == &guides->transform()) width = std::max(width, line->sizeDelta.x);
        constexpr float kMargin = 0.92f;
        // The tighter side decides: a 400 by 500 letter with guides 600 wide in a 200 by 200
        // holder gets 0.92 * min(200/600, 200/500), about 0.31. An empty letter rectangle keeps
        // scale 1 instead of dividing by zero.
        if (width > 0 && height > 0) s = kMargin * std::min(box.width / width, box.height / height);
        rect->anchoredPosition = {0, 0};
    } else {
        copy.transform().localPosition = {0, 0, 0};
    }
    // Depth kept at 1: a flat scale would leave the copy without an inverse for ray tests.
    copy.transform().localScale = {s, s, 1};
}

// A copy that only shows: no tracing, hand, corridor or animation.
void MakeStill(GameObject& copy) {
    // The component is switched off, not its object, so the drawing stays visible.
    if (auto* shape = copy.GetComponent<Shape>()) shape->set_enabled(false);
    Hide(ChildNamed(copy, "TracingHand"));
    Hide(ChildNamed(copy, "Collider"));
    for (auto* animator : copy.GetComponentsInChildren<engine::Animator>(true)) animator->set_enabled(false);
}

// The strokes of letter `ID` that the child traced, whole and in the colours saved for them.
void ShowTracedStrokes(GameObject& copy, int ID) {
    GameObject* paths = ChildNamed(copy, "Paths");
    for (GameObject* stroke : CommonUtil::FindChildrenByTag(paths, "Path")) {
        int from = 0, to = 0;
        if (!StrokeNumbers(stroke->name, from, to)) {
            engine::Debug::LogWarning("ShapesTable: the stroke '" + stroke->name + "' has no from-to numbers");
            continue;
        }
        Hide(ChildNamed(*stroke, "Start"));
        // Start rings, arrows and numbers are the tracing screen's: at a card's size a number
        // would be too small to read.
        Hide(ChildNamed(*stroke, "Numbers"));
        GameObject* fill = CommonUtil::FindChildByTag(stroke, "Fill");
        engine::Image* image = fill ? fill->GetComponent<engine::Image>() : nullptr;
        // A saved key is what marks a stroke as traced. Without one the template's fill stays as
        // it is, but the start and the numbers are already hidden by now.
        if (!engine::PlayerPrefs::HasKey(DataManager::GetPathStrKey(ID, from, to))) continue;
        if (GameObject* numbers = ChildNamed(*stroke, "Numbers"))
            for (GameObject* marker : CommonUtil::FindChildrenByTag(numbers, "Number")) marker->SetActive(false);
        if (image) {
            image->set_fillAmount(1);
            image->color = DataManager::GetShapePathColor(ID, from, to);
        }
    }
}

}  // namespace

ShapesTable::ShapesTable() {
    // This name is the default of the slider's changeGroupCallBack, and the two must match. The
    // pointer form of any_cast yields null for an argument that is not an int, so such a call is
    // dropped without an exception.
    ExposeWithArg("OnChangeGroup", [this](const std::any& arg) {
        if (const int* group = std::any_cast<int>(&arg)) OnChangeGroup(*group);
    });
}

void ShapesTable::Start() {
    // SettingUpTableShape only adds to this total, so it has to be zero before a build.
    collectedStars = 0;
    StartCoroutine(CreateShapes());
}

engine::Routine ShapesTable::CreateShapes() {
    co_await engine::NextFrame{};
    BuildAlbum();
}

void ShapesTable::BuildAlbum() {
    SetAlbumShown(false);
    ShapesManager* catalogue = ShapesManager::instance();
    const int n = catalogue ? static_cast<int>(catalogue->shapes.size()) : 0;
    if (n > 0 && CanBuild()) {
        // Kept at 1 or more because it is a divisor below. With 12 per page and 28 letters,
        // letters 0, 12 and 24 open pages 0, 1 and 2, and the last page holds 4.
        const int perGroup = std::max(1, shapesPerGroup);
        GameObject* page = nullptr;
        for (int i = 0; i < n; ++i) {
            const int groupIndex = i / perGroup;
            // Letter 0 meets this condition for any page size, so `page` is set before it is first
            // dereferenced.
            if (i % perGroup == 0) page = &AddPage(groupIndex);
            ShapesManager::Shape& record = catalogue->shapes[static_cast<std::size_t>(i)];
            TableShape* tableShape = AddLetterButton(record, *page, i);
            SettingUpTableShape(record, tableShape, i, groupIndex);
        }
    }
    // The maximum is three stars per letter; stars of the memory level are not added to the total.
    if (collectedStarsText) collectedStarsText->text = std::to_string(collectedStars) + "/" + std::to_string(n * 3);
    engine::Debug::Log(n > 0 ? "New shapes have been created" : "There are no Shapes found");
    if (loading) loading->SetActive(false);
    SetAlbumShown(true);
    // Init works on the finished pages and on currentGroupIndex, which SetSelectedGroup sets
    // during the loop, so it has to follow the loop.
    if (ScrollSlider* slider = ScrollSlider::instance()) slider->Init();
}

void ShapesTable::SetAlbumShown(bool shown) const {
    if (pointersParent) pointersParent->SetActive(shown);
    if (groupsParent) groupsParent->SetActive(shown);
}

bool ShapesTable::CanBuild() const {
    // Only these three are required, and AddPage dereferences groupsParent on the strength of this
    // test. A missing memory badge template does not stop the build.
    if (shapeTemplate && shapesGroupTemplate && groupsParent) return true;
    engine::Debug::LogWarning("ShapesTable: the letter button or page template or the page container is missing");
    return false;
}

GameObject& ShapesTable::AddPage(int groupIndex) {
    GameObject& page = Group::CreateGroup(shapesGroupTemplate, *groupsParent, groupIndex, columnsPerGroup);
    if (!EnableGroupGridLayout)
        if (auto* grid = page.GetComponent<engine::GridLayoutGroup>()) grid->set_enabled(false);
    if (createGroupsPointers) Pointer::CreatePointer(groupIndex, &page, pointerTemplate, pointersParent.get());
    return page;
}

TableShape* ShapesTable::AddLetterButton(ShapesManager::Shape& record, GameObject& page, int ID) {
    auto& button = engine::Instantiate(shapeTemplate, engine::Vector3{}, engine::Vector3{}, &page.transform());
    auto* tableShape = button.GetComponent<TableShape>();
    // A button template without a TableShape still yields a card, but null is returned and
    // SettingUpTableShape then leaves that card as it is.
    if (tableShape) tableShape->ID = ID;
    button.name = "Shape-" + std::to_string(ID);
    button.transform().localScale = {1, 1, 1};
    button.transform().localPosition = {0, 0, 0};
    if (auto* rect = button.GetComponent<engine::RectTransform>()) {
        rect->set_offsetMin({});
        rect->set_offsetMax({});
    }
    MakeStillCopy(record, button, ID);
    // The listener outlives this call, so it holds a Ref to the card and looks UIEvents up at the
    // press, not while building.
    if (auto* press = button.GetComponent<engine::Button>())
        press->onClick.AddListener([self = engine::Ref<TableShape>(tableShape)] {
            if (UIEvents* events = UIEvents::instance()) events->AlbumShapeEvent(self.get());
        });
    return tableShape;
}

void ShapesTable::MakeStillCopy(ShapesManager::Shape& record, GameObject& button, int ID) {
    GameObject* content = ChildNamed(button, "Content");
    // A record without a template, or a button without "Content", keeps its card but gets no
    // picture.
    if (!record.gameTemplate || !content) return;
    auto& copy = engine::Instantiate(record.gameTemplate, engine::Vector3{}, engine::Vector3{}, &content->transform());
    FitInto(copy, *content);
    MakeStill(copy);
    ShowTracedStrokes(copy, ID);
}

void ShapesTable::SettingUpTableShape(ShapesManager::Shape& shape, TableShape* tableShape, int ID, int groupIndex) {
    if (!tableShape) return;
    shape.isLocked = DataManager::IsShapeLocked(ID);
    shape.starsNumber = DataManager::GetShapeStars(ID);
    // Letter 0 is open whatever has been saved, so there is a letter to begin with.
    if (tableShape->ID == 0) shape.isLocked = false;

    GameObject& button = tableShape->gameObject();
    if (!shape.isLocked) {
        Hide(ChildNamed(button, "Cover"));
        Hide(ChildNamed(button, "Lock"));
    } else {
        Hide(ChildNamed(button, "Stars"));
    }

    if (!shape.isLocked) {
        // If the next letter has a saved lock entry, this letter's page is chosen when that next
        // one is locked. Without such an entry it is chosen when this letter has no saved stars:
        // open letter 13, unrated, with 12 per page selects page 13 / 12 = 1. Letters come in
        // rising order, so a later match replaces an earlier one.
        const bool opensHere = engine::PlayerPrefs::HasKey(DataManager::GetLockedStrKey(ID + 1))
                                   ? DataManager::IsShapeLocked(ID + 1)
                                   : !engine::PlayerPrefs::HasKey(DataManager::GetStarsStrKey(ID));
        if (opensHere) SetSelectedGroup(groupIndex);
    }

    int lit = 0;
    switch (shape.starsNumber) {
    case StarsNumber::ONE: lit = 1; break;
    case StarsNumber::TWO: lit = 2; break;
    case StarsNumber::THREE: lit = 3; break;
    default: lit = 0; break;
    }
    collectedStars += lit;
    LightStars(ChildNamed(button, "Stars"), lit);
    SetUpMemoryLevel(*tableShape, ID);
}

void ShapesTable::LightStars(GameObject* row, int lit) const {
    if (!row) return;
    const char* names[] = {"FirstStar", "SecondStar", "ThirdStar"};
    // With `lit` at 2 the first two stars get starOn and the third starOff. A missing star or
    // image is passed over and the others are still set.
    for (int k = 0; k < 3; ++k)
        if (GameObject* star = ChildNamed(*row, names[k]))
            if (auto* image = star->GetComponent<engine::Image>()) image->sprite = k < lit ? starOn : starOff;
}

void ShapesTable::SetUpMemoryLevel(TableShape& tableShape, int ID) {
    GameObject& card = tableShape.gameObject();
    GameObject* row = ChildNamed(card, "MemoryStars");
    // The lock is read from the saved data again, not from the record, so letter 0 needs its
    // exception here too.
    const bool open = !DataManager::IsShapeLocked(ID) || ID == 0;
    if (!open || !DataManager::IsMemoryLevelOpen(ID) || !memoryBadgeTemplate) {
        Hide(row);
        return;
    }
    if (row) row->SetActive(true);
    // The cast needs enum values that equal their star counts. A card without the row is fine,
    // since LightStars returns on null.
    LightStars(row, static_cast<int>(DataManager::GetMemoryStars(ID)));
    auto& badge = engine::Instantiate(memoryBadgeTemplate, engine::Vector3{}, engine::Vector3{}, &card.transform());
    badge.name = "MemoryPress-" + std::to_string(ID);
    badge.transform().localScale = {1, 1, 1};
    // The badge has its own button, so one card can raise two events with the same TableShape:
    // AlbumShapeEvent from the card and MemoryShapeEvent from the badge.
    if (auto* press = badge.GetComponent<engine::Button>())
        press->onClick.AddListener([self = engine::Ref<TableShape>(&tableShape)] {
            if (UIEvents* events = UIEvents::instance()) events->MemoryShapeEvent(self.get());
        });
}

void ShapesTable::SetSelectedGroup(int groupIndex) {
    // This only stores the index; during a build the move to that page is left to the slider's
    // Init.
    if (ScrollSlider* slider = ScrollSlider::instance()) slider->currentGroupIndex = groupIndex;
}

void ShapesTable::OnChangeGroup(int currentGroup) {
    if (!saveLastSelectedGroup) return;
    // The catalogue survives scene changes, so the page number kept there outlasts this album.
    if (ShapesManager* catalogue = ShapesManager::instance()) catalogue->lastSelectedGroup = currentGroup;
}
