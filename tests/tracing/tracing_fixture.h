// A small tracing screen built in code: a three-stroke letter, its catalogue and the screen's parts.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/root.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/all.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/root_template.h"
#include "support/engine_fixture.h"
#include "tracing/area.h"
#include "tracing/audio_sources.h"
#include "tracing/dialog.h"
#include "tracing/letter_builder.h"
#include "tracing/letter_library.h"
#include "tracing/game_manager.h"
#include "tracing/path.h"
#include "tracing/pencil.h"
#include "tracing/progress.h"
#include "tracing/shape.h"
#include "tracing/shapes_manager.h"
#include "tracing/timer.h"
#include "tracing/ui_events.h"
#include "tracing/win_dialog.h"

namespace tracing_test {

using namespace engine;
using TracingPackage::Path;

// A machine with the given bools and no states to move between: what was set stays readable.
inline std::shared_ptr<AnimatorController> Params(const std::vector<std::string>& bools) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle");
    for (auto& b : bools) c->AddBool(b);
    return c;
}

// What a stroke is made of, in world units.
struct StrokeLayout {
    // Must begin with the four letters "Path", because LetterTemplate swaps the first four
    // characters for the title to name the hint bool: "Path-1-2" in letter F becomes "F-1-2".
    std::string name;
    Path::FillMethod method = Path::FillMethod::Linear;
    Vector2 at;          // the Path object's position (an arc's centre)
    float length = 3;    // linear: the rectangle's height
    float radius = 1.5f; // radial: distance of the start from the centre
    float rotation = 0;  // linear: about the viewing axis
};

// The position is local to the parent, so a Start or marker child moves and turns with its stroke.
inline GameObject& Child(const std::string& name, GameObject& parent, Vector2 local = {}) {
    auto& go = GameObject::Create(name, &parent.transform());
    go.transform().localPosition = local;
    return go;
}

// One stroke: body colliders first, then its start (so the start lies on top), then its marker.
inline Path& BuildStroke(GameObject& paths, const StrokeLayout& layout) {
    // The colliders are created in a fixed order, body before start, and the start must stay on
    // top where the two overlap: a press at the beginning of a stroke hits both.
    auto& go = GameObject::Create(layout.name, &paths.transform());
    go.tag = "Path";
    auto& rect = go.AddComponent<RectTransform>();
    rect.localPosition = layout.at;
    rect.localEulerAngles = {0, 0, layout.rotation};
    // The height comes from `length` for the other methods too, so an arc or a dot keeps the
    // default 3 here whatever its radius.
    rect.sizeDelta = {0.6f, layout.length};
    auto& path = go.AddComponent<Path>();
    path.fillMethod = layout.method;

    auto& fill = Child("Fill", go);
    fill.tag = "Fill";
    auto& image = fill.AddComponent<Image>();
    image.type = Image::Type::Filled;
    // Point strokes take the Vertical branch as well. The fill origin is the top because a linear
    // stroke starts at its upper end.
    image.fillMethod = layout.method == Path::FillMethod::Radial ? Image::FillMethod::Radial360 : Image::FillMethod::Vertical;
    image.fillOrigin = layout.method == Path::FillMethod::Radial ? 0 : Image::OriginVerticalTop;
    // Strokes begin empty, so a fill above 0 in a test comes from tracing or from a value the test
    // set itself.
    image.set_fillAmount(0);

    // A Point stroke enters neither branch below: its start stays at the stroke's own position and
    // it gets no body collider.
    Vector2 start;
    if (layout.method == Path::FillMethod::Radial) {
        auto& body = Child("Body", go);
        body.tag = "Collider";
        // A full disc, not a ring. With the default radius 1.5 it reaches 2.2 from the centre, so
        // the start circle, which ends at 1.5 + 0.4 = 1.9, lies wholly inside it.
        body.AddComponent<CircleCollider2D>().radius = layout.radius + 0.7f;
        start = {0, -layout.radius};
    } else if (layout.method == Path::FillMethod::Linear) {
        auto& body = Child("Body", go);
        body.tag = "Collider";
        // The box is longer than the stroke by 0.3 at each end. For length 3 it spans 1.8 to -1.8
        // around the centre, while the stroke itself runs from 1.5 to -1.5.
        body.AddComponent<BoxCollider2D>().size = {1.0f, layout.length + 0.6f};
        start = {0, layout.length / 2};
    }
    auto& startObject = Child("Start", go, start);
    startObject.tag = "Start";
    startObject.AddComponent<CircleCollider2D>().radius = 0.4f;

    auto& numbers = Child("Numbers", go);
    // The shape tests look this marker up as "Numbers/1", so both names have to stay. It sits at
    // the same point as the start.
    auto& marker = Child("1", numbers, start);
    marker.tag = "Number";
    marker.AddComponent<Image>();
    marker.AddComponent<Animator>().controller = Params({"Select"});
    return path;
}

// A letter template: root `title` + "-Test" with the strokes in order.
inline Template LetterTemplate(const std::string& title, std::vector<StrokeLayout> strokes) {
    std::string name = title + "-Test";
    // The lambda copies the name, title and strokes, so the template stays usable after the
    // arguments are gone and can be instantiated again.
    return Template{name, [name, title, strokes](GameObject& root) {
                        // The controller has to declare the bools that are set on the letter: its
                        // full name, "Completed" and one hint per stroke. For F these are
                        // "F-Test", "Completed", "F-1-2", "F-2-3" and "F-4-5".
                        std::vector<std::string> params{name, "Completed"};
                        for (auto& s : strokes) {
                            std::string hint = s.name;
                            hint.replace(0, 4, title);
                            params.push_back(hint);
                        }
                        root.AddComponent<Animator>().controller = Params(params);
                        auto& shape = root.AddComponent<Shape>();
                        auto& paths = Child("Paths", root);
                        // The order of the layouts becomes the order of tracing, so `paths[i]` is
                        // the stroke built from `strokes[i]`.
                        for (auto& s : strokes) shape.paths.emplace_back(BuildStroke(paths, s));
                    }};
}

// The fixture letter F: an arc about (-4, 0) starting straight below its centre, a line from
// (0, 1.5) down to (0, -1.5), and a dot at (0, -1.4) just past the line's end.
inline const std::vector<StrokeLayout>& LetterF() {
    // Static storage keeps the returned reference valid, and BuildTracingScene takes its address.
    // The dot's start circle covers y from -1.0 to -1.8 and so overlaps the lower end of the line,
    // which lets one drag run from the line into the dot.
    static const std::vector<StrokeLayout> strokes{
        {"Path-1-2", Path::FillMethod::Radial, {-4, 0}},
        {"Path-2-3", Path::FillMethod::Linear, {0, 0}},
        {"Path-4-5", Path::FillMethod::Point, {0, -1.4f}},
    };
    return strokes;
}
// The letter I: a dot first, then a line.
inline const std::vector<StrokeLayout>& LetterI() {
    static const std::vector<StrokeLayout> strokes{
        {"Path-1-2", Path::FillMethod::Point, {0, 2.5f}},
        {"Path-3-4", Path::FillMethod::Linear, {0, -0.5f}},
    };
    return strokes;
}

// The sound itself does not matter: tests compare the clip's name with the names that the
// recording backend lists.
inline AudioClipPtr Clip(const std::string& name) { return AudioClip::Silent(name, 0.5f); }
inline SpritePtr Picture(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    return s;
}

inline const Color kPencilRed{1, 0, 0, 1};
inline const Color kPencilBlue{0.2f, 0.4f, 1, 1};

// The tracing screen: camera, application object, audio, catalogue of F, I, F, the engine and
// its partners, all named as the screen's content names them.
inline void BuildTracingScene() {
    Instantiate(RootTemplate());
    auto& camera = GameObject::Create("Main Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<Camera>();

    auto& audio = GameObject::Create("AudioSources");
    audio.AddComponent<AudioSource>();
    audio.AddComponent<AudioSource>();
    audio.AddComponent<AudioSources>();

    auto& catalogue = GameObject::Create("ShapesManager").AddComponent<ShapesManager>();
    // The first pair fixes the element type for the braced ones after it. Three entries give the
    // tests a first, a middle and a last letter; indices 0 and 2 share the title F and the clip
    // name "spell-F".
    for (auto [title, strokes] : {std::pair{"F", &LetterF()}, {"I", &LetterI()}, {"F", &LetterF()}}) {
        ShapesManager::Shape record;
        record.gameTemplate = LetterTemplate(title, *strokes);
        record.clip = Clip(std::string("spell-") + title);
        catalogue.shapes.push_back(record);
    }

    auto& time = GameObject::Create("Time");
    auto& timer = time.AddComponent<Timer>();
    time.AddComponent<Text>();
    auto& bar = GameObject::Create("Bar");
    bar.AddComponent<Image>().type = Image::Type::Filled;
    auto& progress = bar.AddComponent<Progress>();
    progress.starOn = Picture("star_on");
    progress.starOff = Picture("star_off");
    // Three images, one for each star the level can earn, kept in order from Star0 to Star2.
    for (int i = 0; i < 3; ++i) progress.levelStars.emplace_back(Child("Star" + std::to_string(i), bar).AddComponent<Image>());
    timer.progress = progress;
    timer.uiText = time.GetComponent<Text>();

    auto& win = GameObject::Create("WinDialog");
    win.AddComponent<Animator>().controller = Params({"Running"});
    auto& stars = Child("Stars", win);
    for (const char* name : {"FirstStarFading", "SecondStarFading", "ThirdStarFading"})
        Child(name, stars).AddComponent<Animator>().controller = Params({"Running"});
    Child("Level", win).AddComponent<Text>();
    // Added after its animator, the three star animators and the level text, so these are already
    // in place when the dialog comes into being.
    auto& dialog = win.AddComponent<WinDialog>();
    dialog.starSoundEffect = Clip("star");

    auto& area = GameObject::Create("Area");
    area.AddComponent<Animator>().controller = Params({"Running"});
    area.AddComponent<Area>();

    auto& reset = GameObject::Create("ResetConfirmDialog");
    reset.AddComponent<Animator>().controller = Params({"On", "Off"});
    reset.AddComponent<Dialog>();
    auto& message = Child("Message", reset);
    message.tag = "Message";
    message.AddComponent<Text>();
    auto& yes = Child("YesButton", reset);
    auto& no = Child("NoButton", reset);

    // No Button component here: the tests call the UIEvents handlers directly and read just this
    // animator's "Select" bool.
    GameObject::Create("NextButton").AddComponent<Animator>().controller = Params({"Select"});

    auto& events = GameObject::Create("UIEvents").AddComponent<UIEvents>();
    // Both names must match scenes registered by TracingFixture, since the handlers that load a
    // scene go to them by name.
    events.SelectionName = "Album";
    events.GameName = "Tracing";

    auto& pencils = GameObject::Create("Pencils");
    auto& red = Child("PencilRed", pencils).AddComponent<Pencil>();
    red.value = kPencilRed;
    red.gameObject().AddComponent<Animator>().controller = Params({"RunScale"});
    auto& blue = Child("PencilBlue", pencils).AddComponent<Pencil>();
    blue.value = kPencilBlue;
    blue.gameObject().AddComponent<Animator>().controller = Params({"RunScale"});

    auto& hand = GameObject::Create("Hand");
    hand.AddComponent<SpriteRenderer>().sprite = Picture("hand");
    hand.transform().localScale = {1.2f, 1.2f, 1};
    auto& effect = GameObject::Create("WinEffect").AddComponent<ParticleSystem>();

    // Built last because its fields refer to objects made above: the red pencil, the hand, the
    // effect, the timer, the dialog and the events. Red is therefore the pencil in use when the
    // screen opens.
    auto& manager = GameObject::Create("GameManager").AddComponent<GameManager>();
    manager.currentPencil = red;
    manager.shapeOrder = Child("ShapeOrder", manager.gameObject()).AddComponent<Text>();
    manager.writeText = Child("WriteText", manager.gameObject()).AddComponent<Text>();
    manager.shapeParent = GameObject::Create("ShapeParent");
    manager.hand = hand;
    manager.winEffect = effect;
    manager.timer = timer;
    manager.winDialog = dialog;
    manager.completedSFX = Clip("completed");
    manager.correctSFX = Clip("correct");
    manager.wrongSFX = Clip("wrong");
    manager.lockedSFX = Clip("locked");
    manager.shapeLabel = "Letter";
    manager.uiEvents = events;
    manager.resetYes = Child("YesText", yes).AddComponent<Text>();
    manager.resetNo = Child("NoText", no).AddComponent<Text>();
}

// The tracing screen showing letters of a test's own (`letters` in the letter files' format),
// laid out by a canvas as on the real screen: world units are canvas units, 1080 of them from the
// bottom to the top. `more` gives the game what a test adds (a clip) before the letter is made.
inline void BuildLettersScene(const char* letters, float scale, const std::function<void(GameManager&)>& more = {}) {
    BuildTracingScene();
    GameObject::Find("Main Camera")->GetComponent<Camera>()->orthographicSize = 540;
    auto& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    auto& area = GameObject::Create("LetterArea", &canvas.transform());
    area.AddComponent<RectTransform>();
    auto* game = GameObject::Find("GameManager")->GetComponent<GameManager>();
    game->shapeParent = area;
    if (more) more(*game);
    const app::LetterSet set = app::ParseLetterSet(letters, "test letters");
    auto& shapes = GameObject::Find("ShapesManager")->GetComponent<ShapesManager>()->shapes;
    shapes.clear();
    for (const app::Letter& letter : set.letters) {
        ShapesManager::Shape record;
        record.gameTemplate = app::LetterTemplate(letter, set, scale);
        shapes.push_back(record);
    }
}

struct TracingFixture : support::EngineFixture {
    // Registering builds nothing yet; the builders run when a scene loads. A test can therefore
    // register its own "Tracing" before it calls Open. The album holds just the root, without a
    // catalogue or UIEvents.
    TracingFixture() {
        Register("Tracing", [] { BuildTracingScene(); });
        Register("Album", [] { Instantiate(RootTemplate()); });
    }

    // Boots the screen on letter `id` and runs its first frames (the letter is built and started).
    void Open(int id = 0, const std::string& scene = "Tracing") {
        ShapesManager::Shape::selectedShapeID() = id;
        engine.Boot(scene);
        platform.Frames(2);
        audio().Clear();
    }

    GameManager& game() { return *GameManager::instance(); }
    // Needs a letter on the screen. Moving to another letter builds a new object, so fetch it
    // again afterwards instead of keeping the reference.
    Shape& letter() { return *game().shape; }
    // Counts from 0 in tracing order and does not check the range.
    Path& stroke(int i) { return *letter().paths[static_cast<std::size_t>(i)]; }
    float fill(int i) { return stroke(i).FillImage()->fillAmount(); }
    // The cast is unchecked and holds as long as the recording backend is the one installed.
    RecordingAudioBackend& audio() { return static_cast<RecordingAudioBackend&>(Audio::backend()); }
    // The clips played as one-shots, in order.
    std::vector<std::string> OneShots() { return audio().Started("one shot audio"); }
    Animator& AnimatorOf(const std::string& object) { return *GameObject::Find(object)->GetComponent<Animator>(); }

    // The screen pixel over a world point.
    Vector2 Screen(Vector2 world) {
        Vector3 s = Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // A point on the arc of stroke `i` at `degrees` past straight below the centre, clockwise.
    Vector2 OnArc(int i, float degrees, float radius = 1.5f) {
        // Measured from the arc's centre in world space. At 0 degrees this is (-4, -1.5) for F,
        // the place where BuildStroke puts the start; at 90 degrees it is (-5.5, 0), to the left,
        // hence clockwise.
        Vector3 c = stroke(i).transform().position();
        float r = degrees * Mathf::Deg2Rad;
        return {c.x - radius * std::sin(r), c.y - radius * std::cos(r)};
    }
    Vector2 StartOf(int i) {
        Vector3 p = stroke(i).transform().Find("Start")->position();
        return {p.x, p.y};
    }

    // Moves the pointer to the spot before the button goes down, then runs one frame so that the
    // game handles the press.
    void Press(Vector2 world) {
        platform.PointerMove(Screen(world));
        platform.PointerDown(Screen(world));
        platform.Frames(1);
    }
    void Move(Vector2 world) {
        platform.PointerMove(Screen(world));
        platform.Frames(1);
    }
    void Release() {
        // Lets go where the pointer already is, so the release adds no movement of its own.
        platform.PointerUp(lastScreen());
        platform.Frames(1);
    }
    Vector2 lastScreen() { return {engine.input().pointerPosition.x, engine.input().pointerPosition.y}; }

    // Marks the strokes before `index` traced and makes `index` the current one.
    void MakeCurrent(int index) {
        // Sets the flags and leaves the fills alone. MakeCurrent(2) marks strokes 0 and 1; strokes
        // from `index` on keep their flags, so this cannot step back to an earlier stroke.
        for (int i = 0; i < index; ++i) stroke(i).completed = true;
        letter().ShowPathNumbers(index);
    }
};

}  // namespace tracing_test
