// A small album built in code: a canvas with the scroller, the page and pointer rows, and a
// catalogue of plain two-stroke letters.
#pragma once
#include <map>
#include <stdexcept>
#include <string>

#include "core/root.h"
#include "engine/anim/animator.h"
#include "engine/core/all.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "scenes/root_template.h"
#include "support/engine_fixture.h"
#include "tracing/group.h"
#include "tracing/pointer.h"
#include "tracing/scroll_slider.h"
#include "tracing/shape.h"
#include "tracing/shapes_manager.h"
#include "tracing/shapes_table.h"
#include "tracing/table_shape.h"
#include "tracing/ui_events.h"

namespace album_test {

using namespace engine;

// Builds an album scene in code and gives tests short ways to read it. BuildAlbum creates the
// objects, wires the scroller, the table and the catalogue to each other, and hands over templates
// whose lambdas add components to the root they are given. AlbumFixture registers that builder as
// the "Album" scene, boots it and runs a few frames; tests write saved progress with Stars, Lock
// or Done before calling Open. Afterwards the accessors reach objects by name or through the
// managers' instance(), so names given during the build are the keys used for reading.
inline SpritePtr Picture(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    return s;
}
// One picture per name for the whole run, so tests compare them by identity.
inline SpritePtr Named(const std::string& name) {
    // A static inside an inline function is one object for the whole program, so each test source
    // that includes this header shares the same pictures.
    static std::map<std::string, SpritePtr> pictures;
    // operator[] inserts a null pointer for a new name and p refers to that slot, so the
    // assignment below also stores the picture in the map.
    auto& p = pictures[name];
    if (!p) p = Picture(name);
    return p;
}

// Returns the new object, not its RectTransform, so calls can nest: Rect("1", Rect("Numbers",
// stroke)) makes the holder and its child in one line.
inline GameObject& Rect(const std::string& name, GameObject& parent, Vector2 size = {100, 100}) {
    auto& go = GameObject::Create(name, &parent.transform());
    go.AddComponent<RectTransform>().sizeDelta = size;
    return go;
}

// A letter "L-Test" 100 x 200 with the strokes "Path-1-2" and "Path-2-3", each with a fill, a
// start and one number marker, and the hint hand and collider holder the album hides.
inline Template Letter() {
    return Template{"L-Test", [](GameObject& root) {
                        root.AddComponent<RectTransform>().sizeDelta = {100, 200};
                        root.AddComponent<Shape>();
                        root.AddComponent<Animator>();
                        auto& paths = Rect("Paths", root);
                        // Tests look strokes up by these names, as in
                        // "Content/L-Test/Paths/Path-1-2/Fill", and a stored colour's key ends in
                        // the same name: "Shape-huruf0-Path-1-2".
                        for (const char* name : {"Path-1-2", "Path-2-3"}) {
                            auto& stroke = Rect(name, paths);
                            stroke.tag = "Path";
                            auto& fill = Rect("Fill", stroke);
                            fill.tag = "Fill";
                            auto& image = fill.AddComponent<Image>();
                            image.type = Image::Type::Filled;
                            // Strokes begin empty, so a fill of 1 after opening can only come from
                            // a stored colour.
                            image.set_fillAmount(0);
                            Rect("Start", stroke).tag = "Start";
                            // Both strokes call their marker "1". That causes no clash because the
                            // marker is looked up below its own stroke, as "Numbers/1".
                            auto& marker = Rect("1", Rect("Numbers", stroke));
                            marker.tag = "Number";
                            marker.AddComponent<Animator>();
                        }
                        Rect("TracingHand", root).AddComponent<Image>();
                        Rect("Collider", root);
                    }};
}

// This function hides the engine's class of the same name inside album_test, which is why the
// component is written engine::Button throughout this header.
inline Template Button() {
    return Template{"LetterButton", [](GameObject& go) {
                        go.AddComponent<RectTransform>();
                        go.AddComponent<Image>();
                        go.AddComponent<engine::Button>();
                        go.AddComponent<TableShape>();
                        // The holder the letter copy is fitted into. Its 80 x 80 against the
                        // letter's 100 x 200 gives the scale that the album test checks, so
                        // changing either size changes that expected value.
                        Rect("Content", go, {80, 80});
                        auto& stars = Rect("Stars", go);
                        // StarPictures reads the pictures by these three names and in this order.
                        for (const char* n : {"FirstStar", "SecondStar", "ThirdStar"}) Rect(n, stars).AddComponent<Image>();
                        Rect("Lock", go).AddComponent<Image>();
                        Rect("Cover", go).AddComponent<Image>();
                    }};
}

inline Template Page() {
    return Template{"Page", [](GameObject& go) {
                        go.tag = "Group";
                        go.AddComponent<RectTransform>();
                        go.AddComponent<GridLayoutGroup>().cellSize = {150, 150};
                        go.AddComponent<Group>();
                    }};
}

inline Template Dot() {
    return Template{"Dot", [](GameObject& go) {
                        go.tag = "Pointer";
                        go.AddComponent<RectTransform>();
                        go.AddComponent<Image>();
                        go.AddComponent<engine::Button>();
                        go.AddComponent<Pointer>();
                    }};
}

// The defaults give 26 letters at 12 a page, so three pages of 12, 12 and 2. Tests change one
// field with a designated initialiser, as in Open({.letters = 0}).
struct Options {
    int letters = 26;
    bool loop = true;
    int perPage = 12;
    // When false, the table's pointerTemplate is left unset and the pages come without pointers.
    bool pointerTemplate = true;
};

inline constexpr Vector2 kSlider{800, 400};

// Canvas 1920 x 1080 (one unit a pixel): the slider 800 x 400 at the centre, its content anchored
// on its left edge, the pointer row 600 x 40 below it.
inline void BuildAlbum(const Options& o) {
    Instantiate(RootTemplate());
    auto& camera = GameObject::Create("Main Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<Camera>();
    auto& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();

    auto& catalogue = GameObject::Create("ShapesManager").AddComponent<ShapesManager>();
    // The records all hold the same letter, so only the position tells them apart: the first
    // becomes "Shape-0" and the last of 26 "Shape-25".
    for (int i = 0; i < o.letters; ++i) {
        ShapesManager::Shape record;
        record.gameTemplate = Letter();
        catalogue.shapes.push_back(record);
    }
    auto& events = GameObject::Create("UIEvents").AddComponent<UIEvents>();
    // These two match the scene names that AlbumFixture::Open registers; a press on an open letter
    // is expected to end in "Tracing".
    events.SelectionName = "Album";
    events.GameName = "Tracing";

    auto& view = Rect("ScrollSlider", canvas, kSlider);
    view.AddComponent<Image>().color = {1, 1, 1, 0};  // takes the drags between the buttons
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.vertical = false;
    auto& content = Rect("Groups", view);
    auto& contentRect = *content.GetComponent<RectTransform>();
    contentRect.anchorMin = {0, 0};
    contentRect.anchorMax = {0, 1};
    // With the pivot on the left edge as well, extra width grows to the right and page 0 stays
    // where it is. ContentX measures from that position.
    contentRect.pivot = {0, 0.5f};
    contentRect.sizeDelta = {0, 0};
    auto& grid = content.AddComponent<GridLayoutGroup>();
    // A single row puts the pages side by side, and the fitter below takes the content's width
    // from the grid, so the content widens with the number of pages.
    grid.constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid.constraintCount = 1;
    content.AddComponent<ContentSizeFitter>().horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = contentRect;

    auto& pointers = Rect("Pointers", canvas, {600, 40});
    // The slider reaches 200 below the centre. The row is 40 high around -300, so it spans -280 to
    // -320 and leaves a gap of 80.
    pointers.GetComponent<RectTransform>()->anchoredPosition = {0, -300};
    auto& pointerGrid = pointers.AddComponent<GridLayoutGroup>();

    auto& slider = view.AddComponent<ScrollSlider>();
    slider.groupsGridLayout = grid;
    slider.scrollContent = contentRect;
    slider.pointersGridLayout = pointerGrid;
    slider.loop = o.loop;
    // The listener holds a Ref, not a plain reference, and tests it before use, so a drag event
    // that finds it empty does nothing.
    scroll.onBeginDrag.AddListener([ref = Ref<ScrollSlider>(slider)](PointerEventData&) {
        if (ref) ref->OnDragBegin();
    });
    scroll.onEndDrag.AddListener([ref = Ref<ScrollSlider>(slider)](PointerEventData&) {
        if (ref) ref->OnDragEnd();
    });
    // The pictures come from Named so that a test can compare a pointer's sprite by identity with
    // Named("dot_on").
    slider.pointerEnabled = Named("dot_on");
    slider.pointerDisabled = Named("dot_off");
    auto& next = Rect("NextGroup", canvas);
    next.AddComponent<Image>();
    next.AddComponent<engine::Button>();
    auto& previous = Rect("PreviousGroup", canvas);
    previous.AddComponent<Image>();
    previous.AddComponent<engine::Button>();
    slider.nextButton = next;
    slider.previousButton = previous;
    slider.currentGroupText = Rect("currentGroupText", canvas).AddComponent<Text>();

    auto& loading = Rect("Loading", canvas);
    auto& table = GameObject::Create("ShapesTable").AddComponent<ShapesTable>();
    // Set here and not with the other slider fields because the table object has only just been
    // created.
    slider.callBackHolder = table.gameObject();
    table.groupsParent = content;
    table.pointersParent = pointers;
    table.collectedStarsText = Rect("collectedStarsText", canvas).AddComponent<Text>();
    table.loading = loading;
    table.starOn = Named("star_on");
    table.starOff = Named("star_off");
    table.shapeTemplate = Button();
    table.shapesGroupTemplate = Page();
    if (o.pointerTemplate) table.pointerTemplate = Dot();
    table.shapesPerGroup = o.perPage;
}

// Not a gtest fixture itself: Album adds ::testing::Test for TEST_F, while the progress test
// creates one of these for each of its cases.
struct AlbumFixture : support::EngineFixture {
    // The album with the given progress stored under "huruf": built, opened and settled.
    void Open(const Options& o = {}) {
        // The options are captured by copy, because the scene builder is kept by the registration
        // and must not refer to Open's argument.
        Register("Album", [o] { BuildAlbum(o); });
        Register("Tracing", [] { Instantiate(RootTemplate()); });
        engine.Boot("Album");
        platform.Frames(4);
    }
    // Stars(3, 2) stores 2 under "Shape-huruf3-Stars". Ids count from 0, and the value isn't
    // limited here, so tests can store one out of range.
    void Stars(int id, int stars) { engine.prefs().SetInt("Shape-huruf" + std::to_string(id) + "-Stars", stars); }
    void Lock(int id, bool locked) { engine.prefs().SetInt("Shape-huruf" + std::to_string(id) + "-isLocked", locked ? 1 : 0); }
    // Letters 0 .. last done with `stars` each, and the letter after them unlocked.
    void Done(int last, int stars = 3) {
        // Done(12) gives stars to letters 0 to 12 and unlocks 1 to 13. Letter 0 needs no
        // unlocking. Done(25) also writes an unlock for id 26, one past the last letter of the
        // default album.
        for (int i = 0; i <= last; ++i) {
            Stars(i, stars);
            Lock(i + 1, false);
        }
    }

    // Dereferences instance() without a null check, so the album must be open first; the same
    // holds for catalogue().
    ScrollSlider& slider() { return *ScrollSlider::instance(); }
    ShapesManager& catalogue() { return *ShapesManager::instance(); }
    static GameObject& Object(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        // Throwing ends the test with the missing name in the message instead of a null
        // dereference further on.
        if (!go) throw std::runtime_error("no active object " + name);
        return *go;
    }
    // The parent must exist, or Object throws, but a path that finds nothing gives null. The path
    // is relative to the parent, with slashes between the names.
    static GameObject* Child(const std::string& parent, const std::string& path) {
        Transform* t = Object(parent).transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    // Reads the object's own flag, so a switched-off parent does not count. A missing child gives
    // false, the same as a hidden one.
    static bool Shows(const std::string& parent, const std::string& path) {
        GameObject* go = Child(parent, path);
        return go && go->activeSelf();
    }
    static std::string TextOf(const std::string& name) { return Object(name).GetComponent<Text>()->text; }
    static bool Interactable(const std::string& name) { return Object(name).GetComponent<engine::Button>()->interactable; }
    // Pages count from 1 here: PointerImage(2) looks for "Pointer-02". The fixed zero makes this
    // fit pages 1 to 9.
    static Image& PointerImage(int page) {
        return *Object("Pointer-0" + std::to_string(page)).GetComponent<Image>();
    }
    // The stars picture names of a letter button.
    static std::string StarPictures(int id) {
        std::string out;
        for (const char* n : {"FirstStar", "SecondStar", "ThirdStar"}) {
            auto* image = Child("Shape-" + std::to_string(id), std::string("Stars/") + n)->GetComponent<Image>();
            // One character per star from first to third, so two stars read "**.".
            out += image->sprite == Named("star_on") ? '*' : '.';
        }
        return out;
    }
    // The slider's centre on screen, in pixels.
    Vector2 SliderCentre() {
        Vector3 p = Camera::main()->WorldToScreenPoint(slider().transform().position());
        return {p.x, p.y};
    }
    // The content's x: how far it is from showing page 0.
    float ContentX() { return slider().scrollContent->anchoredPosition.x; }
};

}  // namespace album_test
