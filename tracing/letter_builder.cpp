// Builds the objects of a letter to trace from its strokes.
#include "tracing/letter_builder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/render/asset_provider.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tracing/letter_frame.h"
#include "tracing/letter_hint.h"
#include "tracing/letter_pictures.h"
#include "tracing/path.h"
#include "tracing/shape.h"
#include "tracing/stroke_body.h"
#include "tracing/stroke_fill_setup.h"
#include "tracing/stroke_line.h"

namespace app {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Vector2;
using TracingPackage::Path;

constexpr float kRadToDeg = 57.29578f;
constexpr Color kTrack{0.84f, 0.87f, 0.95f, 1};
constexpr Color kCentreDots{0.58f, 0.65f, 0.82f, 1};
// Green, so the letter's own lines stand apart from the blue ruling of the notebook behind.
constexpr Color kGuideStrong{0.18f, 0.60f, 0.36f, 0.95f};
constexpr Color kGuideLight{0.40f, 0.74f, 0.50f, 0.85f};
// A body circle's radius over the corridor and the spacing of the circles over their radius: the
// circles' union then reaches the corridor everywhere along the line and hardly past it.
constexpr float kBodyOverReach = 1.008f, kBodySpacing = 0.25f;

// A rectangle at `position` of its parent's centre.
GameObject& Place(const std::string& name, GameObject& parent, Vector2 position, Vector2 size, float rotation = 0) {
    auto& go = GameObject::Create(name, &parent.transform());
    auto& rt = go.AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = {0.5f, 0.5f};
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    go.transform().localEulerAngles = {0, 0, rotation};
    return go;
}

Image& Picture(GameObject& go, const std::string& key, Color colour) {
    auto& image = go.AddComponent<Image>();
    if (!key.empty()) image.sprite = engine::LoadSprite(key);
    image.color = colour;
    image.raycastTarget = false;
    return image;
}

Vector2 Tangent(const LetterStroke& stroke, const LetterFrame& frame, float t) {
    float a = std::clamp(t - 0.01f, 0.0f, 1.0f), b = std::clamp(t + 0.01f, 0.0f, 1.0f);
    Vector2 d = frame.ToCanvas(stroke.PointAt(b)) - frame.ToCanvas(stroke.PointAt(a));
    return d.sqrMagnitude() > 0 ? d.normalized() : Vector2{1, 0};
}

// The stroke's picture with its fill setup: a capsule, an arc or a dot.
std::string StrokePicture(const LetterStroke& stroke, const StrokeFillSetup& s, float width) {
    switch (stroke.kind) {
    case StrokeKind::Line: return LetterPictures::Capsule(width, s.size.y);
    case StrokeKind::Arc: return LetterPictures::Sector(s.radius, width, s.sweep, s.fillOrigin, s.clockwise);
    case StrokeKind::Dot: return LetterPictures::Disc();
    }
    return {};
}

void BuildGuides(GameObject& root, const LetterSet& set, const LetterFrame& frame, float boxWidth, bool descends) {
    auto& guides = Place("Guides", root, {}, {0, 0});
    float span = boxWidth + frame.Length(set.strokeWidth) * 3;
    auto line = [&](const char* name, float y, float thickness, Color colour) {
        Picture(Place(name, guides, {0, frame.ToCanvas({0, y}).y}, {span, thickness}), "", colour);
    };
    line("Top", set.guides.top, 7, kGuideLight);
    // The midline in dashes: the eye tells it from the solid top and base lines.
    auto& mid = Place("Mid", guides, {0, frame.ToCanvas({0, set.guides.mid}).y}, {span, 7});
    const float dash = frame.Length(set.strokeWidth) * 0.45f;
    const int dashes = std::max(1, static_cast<int>(span / (dash * 2)));
    for (int i = 0; i < dashes; ++i)
        Picture(Place("Dash", mid, {-span / 2 + dash * (2 * static_cast<float>(i) + 1), 0}, {dash, 7}), "", kGuideLight);
    line("Base", set.guides.base, 10, kGuideStrong);
    if (descends) line("Descender", set.guides.descender, 6, kGuideLight);
}

// The pale letter under the fills, with dots along each centre line.
void BuildTrack(GameObject& root, const Letter& letter, const LetterFrame& frame, float width,
                const std::vector<StrokeFillSetup>& setups) {
    auto& track = Place("Track", root, {}, {0, 0});
    for (std::size_t i = 0; i < letter.strokes.size(); ++i) {
        const LetterStroke& stroke = letter.strokes[i];
        const StrokeFillSetup& s = setups[i];
        float turn = stroke.kind == StrokeKind::Arc ? s.fillRotation : s.rotation;
        Picture(Place("Track-" + std::to_string(i), track, s.position, s.size, turn), StrokePicture(stroke, s, width),
                kTrack);
    }
    const std::string disc = LetterPictures::Disc();
    const float dot = width * 0.17f, spacing = width * 0.6f;
    for (const LetterStroke& stroke : letter.strokes) {
        if (stroke.kind == StrokeKind::Dot) continue;
        int n = std::max(2, static_cast<int>(frame.Length(stroke.Length()) / spacing) + 1);
        for (LetterPoint p : SampleStroke(stroke, n))
            Picture(Place("Dot", track, frame.ToCanvas(p), {dot, dot}), disc, kCentreDots);
    }
}

// The markers of a stroke: a start ring on its start, its number beside the start when it begins
// after a lift, and an arrow a little way along it. They live in the stroke's own (turned) frame.
// Where a stroke's number goes: just behind its start, or beside it (on the side away from the
// letter's middle) when behind would leave the letter's box between its top and bottom lines.
// Markers pulse up to this much of their size while lit.
constexpr float kPulse = 1.18f;
// A start ring's size, in stroke widths.
constexpr float kRingSize = 1.25f;

// How far a badge's centre keeps from a start ring's: clear of it at the height of both pulses.
float RingClear(float width, float badge) { return kPulse * (kRingSize * width + badge) * 0.5f + width * 0.05f; }

Vector2 BadgePlace(const LetterStroke& data, const LetterFrame& frame, float width, float badge, float top, float bottom,
                   const std::vector<Vector2>& rings) {
    const Vector2 start = frame.ToCanvas(data.Start());
    const float clear = RingClear(width, badge);
    const float away = clear;
    Vector2 ahead = data.kind == StrokeKind::Dot ? Vector2{1, 0} : Tangent(data, frame, 0);
    Vector2 side{-ahead.y, ahead.x};
    if (Vector2::Dot(side, start) < 0) side = side * -1.0f;
    const float slack = width * 0.6f;
    auto inBox = [&](Vector2 at) { return at.y <= top + slack && at.y >= bottom - slack; };
    auto offRings = [&](Vector2 at) {
        for (Vector2 ring : rings)
            if (Vector2::Distance(at, ring) < clear - 1e-3f) return false;
        return true;
    };
    const Vector2 ways[] = {ahead * -1.0f, side, side * -1.0f};
    for (float further : {1.0f, 1.5f})
        for (Vector2 d : ways) {
            Vector2 at = start + d * (away * further);
            if (inBox(at) && offRings(at)) return at;
        }
    for (Vector2 d : ways)
        if (inBox(start + d * away)) return start + d * away;
    return start - ahead * away;
}

// A badge's place clear of the badges placed before it: where two strokes start together the later
// one's number sits beside the earlier one's, on the side away from the letter's middle.
Vector2 BesideOthers(Vector2 at, float badge, const std::vector<Vector2>& placed, const std::vector<Vector2>& rings,
                     float ringClear) {
    const float apart = badge * 1.1f;
    const float away = at.x < 0 ? -1.0f : 1.0f;
    for (int k = 0; k <= static_cast<int>(placed.size()) + 2; ++k) {
        const Vector2 spot{at.x + away * apart * static_cast<float>(k), at.y};
        bool clear = true;
        for (Vector2 other : placed)
            clear = clear && std::max(std::fabs(spot.x - other.x), std::fabs(spot.y - other.y)) >= apart;
        for (Vector2 ring : rings) clear = clear && Vector2::Distance(spot, ring) >= ringClear - 1e-3f;
        if (clear) return spot;
    }
    return at;
}

void BuildMarkers(GameObject& stroke, const LetterStroke& data, const StrokeFillSetup& s, const LetterFrame& frame,
                  float width, int number, const std::shared_ptr<engine::AnimatorController>& labelled,
                  const std::shared_ptr<engine::AnimatorController>& hidden, float top, float bottom,
                  const std::vector<Vector2>& rings, std::vector<Vector2>& badges) {
    auto& numbers = Place("Numbers", stroke, {}, {0, 0});
    const Vector2 start = frame.ToCanvas(data.Start());
    auto marker = [&](const std::string& name, Vector2 at, float size, float turn, const std::string& picture,
                      const std::shared_ptr<engine::AnimatorController>& animation) -> GameObject& {
        auto& go = Place(name, numbers, ToLocal(at, s.position, s.rotation), {size, size}, turn - s.rotation);
        go.tag = "Number";
        // Faint until the screen lights the current stroke's markers; a copy that never runs
        // (the album's) keeps them faint.
        Picture(go, picture, Color{1, 1, 1, 0.3f});
        go.AddComponent<engine::Animator>().controller = animation;
        if (animation == hidden) go.transform().localScale = {0, 0, 1};
        return go;
    };
    // Only the current stroke's start ring shows: rings of strokes that start together or close by
    // would lie over each other.
    marker("StartRing", start, width * kRingSize, 0, LetterPictures::StartRing(), hidden);

    const float length = frame.Length(data.Length());
    if (data.kind != StrokeKind::Dot && length > width) {
        float along = std::min(width * 1.7f, length * 0.5f);
        float t = along / length;
        Vector2 d = Tangent(data, frame, t);
        Vector2 at = frame.ToCanvas(data.PointAt(t));
        // The hand hangs below the finger: an arrow on a stroke that heads down would lie under
        // it, so that one goes beside the stroke, on the side away from the letter's middle.
        if (d.y < -0.5f) {
            Vector2 side{-d.y, d.x};
            if (side.x * (start.x == 0 ? -1.0f : start.x) < 0) side = side * -1.0f;
            at = at + side * (width * 1.3f);
        }
        // Like the ring, only the current stroke's: strokes that go back along one another (B's
        // middle bar in and out) would show two arrows in one place.
        marker("Arrow", at, width * 1.1f, std::atan2(d.y, d.x) * kRadToDeg, LetterPictures::Arrow(), hidden);
    }
    if (number > 0) {
        const float badge = width * 0.95f;
        Vector2 at = BesideOthers(BadgePlace(data, frame, width, badge, top, bottom, rings), badge, badges, rings,
                                  RingClear(width, badge));
        badges.push_back(at);
        auto& go = marker("Number", at, badge, 0, LetterPictures::Badge(), labelled);
        auto& label = Place("Label", go, {0, width * 0.02f}, {badge, badge});
        auto& text = label.AddComponent<engine::Text>();
        text.text = std::to_string(number);
        text.fontSize = static_cast<int>(badge * 0.68f);
        text.color = Color::white();
        text.raycastTarget = false;
    }
}

// Circles along the centre line, close enough that their union is a corridor of even width,
// reaching `width` from the line.
void BuildBodyColliders(GameObject& holder, const LetterStroke& stroke, const LetterFrame& frame, float width,
                        Path& owner) {
    float reach = width * kBodyOverReach;
    float length = frame.Length(stroke.Length());
    int n = std::max(2, static_cast<int>(std::ceil(length / (reach * kBodySpacing))) + 1);
    if (stroke.kind == StrokeKind::Dot) n = 1;
    for (LetterPoint p : SampleStroke(stroke, n)) {
        auto& go = Place("Collider", holder, frame.ToCanvas(p), {0, 0});
        go.tag = "Collider";
        go.AddComponent<engine::CircleCollider2D>().radius = reach;
        go.AddComponent<StrokeBody>().owner = owner;
    }
}

// Letter units at the end of stroke `i` that lie under the paint of a stroke traced before it
// (B's middle bar ends at the stem's centre): the finger that stops at the paint's edge is done.
float HiddenEnd(const Letter& letter, std::size_t i, float strokeWidth) {
    const LetterStroke& stroke = letter.strokes[i];
    if (stroke.kind == StrokeKind::Dot || i == 0) return 0;
    std::vector<std::vector<LetterPoint>> earlier;
    for (std::size_t k = 0; k < i; ++k) earlier.push_back(SampleStroke(letter.strokes[k], 64));
    auto covered = [&](LetterPoint p) {
        for (const auto& line : earlier)
            for (LetterPoint q : line)
                if (std::hypot(p.x - q.x, p.y - q.y) < strokeWidth * 0.5f) return true;
        return false;
    };
    const float length = stroke.Length();
    if (length <= 0) return 0;
    float hidden = 0;
    const float step = strokeWidth * 0.05f;
    while (hidden + step < length * 0.5f && covered(stroke.PointAt(1 - (hidden + step) / length))) hidden += step;
    return covered(stroke.End()) ? hidden + step : 0;
}

// `hiddenEnds`: HiddenEnd of each stroke, found once for every copy of the letter.
void Build(GameObject& root, const Letter& letter, const LetterSet& set, float scale, float corridorScale,
           const std::vector<float>& hiddenEnds) {
    const LetterFrame frame = FrameOf(letter, set, scale);
    const LetterBox box = BoxOf(letter, set);
    const float width = frame.Length(set.strokeWidth);
    // A letter drawn smaller to fit the screen's width keeps the corridor of its set.
    auto corridor = [&](const LetterStroke& stroke) { return CorridorReach(stroke, set.strokeWidth * corridorScale); };
    auto& rect = root.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
    rect.sizeDelta = {frame.Length(box.width()), frame.Length(box.height())};
    auto& shape = root.AddComponent<Shape>();

    std::vector<StrokeFillSetup> setups;
    for (std::size_t i = 0; i < letter.strokes.size(); ++i) {
        const LetterStroke& stroke = letter.strokes[i];
        const float beforeEdge = frame.Length(hiddenEnds[i]);
        setups.push_back(SetUpStrokeFill(stroke, frame, width, corridor(stroke), beforeEdge));
    }

    BuildGuides(root, set, frame, frame.Length(box.width()), box.bottom < set.guides.base);
    BuildTrack(root, letter, frame, width, setups);
    auto& paths = Place("Paths", root, {}, {0, 0});
    auto& colliders = Place("Collider", root, {}, {0, 0});

    auto labelled = MarkerAnimator(true), hidden = MarkerAnimator(false, true);
    std::vector<Vector2> rings;
    for (const LetterStroke& data : letter.strokes) rings.push_back(frame.ToCanvas(data.Start()));
    std::vector<std::pair<GameObject*, float>> starts;
    std::vector<Vector2> badges;
    std::vector<HintStroke> hints;
    int schoolStroke = 0;
    for (std::size_t i = 0; i < letter.strokes.size(); ++i) {
        const LetterStroke& data = letter.strokes[i];
        const StrokeFillSetup& s = setups[i];
        const std::string name = "Path-" + std::to_string(data.from) + "-" + std::to_string(data.to);
        auto& stroke = Place(name, paths, s.position, s.size, s.rotation);
        stroke.tag = "Path";
        auto& path = stroke.AddComponent<Path>();
        path.fillMethod = s.method;
        path.type = Path::ShapeType::Vertical;
        path.completeOffset = s.completeOffset;
        path.radialAngleOffset = s.radialAngleOffset;
        // Arcs are followed turn by turn from their start instead (see GameManager::RadialFill).
        path.quarterRestriction = false;
        auto& line = stroke.AddComponent<StrokeLine>();
        line.stroke = data;
        line.frame = frame;
        line.space = paths.transform();

        auto& fill = Place("Fill", stroke, {}, s.size, data.kind == StrokeKind::Arc ? s.fillRotation : 0);
        fill.tag = "Fill";
        auto& image = Picture(fill, StrokePicture(data, s, width), Color::white());
        image.type = Image::Type::Filled;
        switch (data.kind) {
        case StrokeKind::Line:
            image.fillMethod = Image::FillMethod::Vertical;
            image.fillOrigin = Image::OriginVerticalTop;
            break;
        case StrokeKind::Arc:
            image.fillMethod = Image::FillMethod::Radial360;
            image.fillOrigin = s.fillOrigin;
            image.fillClockwise = s.clockwise;
            break;
        case StrokeKind::Dot:
            image.fillMethod = Image::FillMethod::Vertical;
            image.fillOrigin = Image::OriginVerticalBottom;
            break;
        }
        image.set_fillAmount(0);

        auto& start = Place("Start", stroke, s.startLocal, {0, 0});
        start.tag = "Start";
        starts.emplace_back(&start, s.startRadius);

        bool afterLift = i == 0 || data.from != letter.strokes[i - 1].to;
        if (afterLift) ++schoolStroke;
        BuildMarkers(stroke, data, s, frame, width, afterLift ? schoolStroke : 0, labelled, hidden,
                     frame.ToCanvas({0, box.top}).y, frame.ToCanvas({0, box.bottom}).y, rings, badges);
        BuildBodyColliders(colliders, data, frame, corridor(data), path);
        shape.paths.emplace_back(path);

        HintStroke hint;
        hint.parameter = letter.title + "-" + std::to_string(data.from) + "-" + std::to_string(data.to);
        hint.points = line.FramePoints(data.kind == StrokeKind::Line ? 2 : 24);
        hint.dot = data.kind == StrokeKind::Dot;
        hints.push_back(std::move(hint));
    }
    // The start colliders come last, so a press on a start finds it over the bodies around it.
    for (auto [start, radius] : starts) start->AddComponent<engine::CircleCollider2D>().radius = radius;

    auto& hand = Place("TracingHand", root, hints.empty() || hints[0].points.empty() ? Vector2{} : hints[0].points[0],
                       {width * 1.7f, width * 1.7f});
    hand.GetComponent<RectTransform>()->pivot = {0.5f, 0.94f};
    Picture(hand, "ui/hand.svg", Color::white()).preserveAspect = true;
    hand.SetActive(false);
    root.AddComponent<engine::Animator>().controller = LetterAnimator(root.name, hints, "TracingHand");
}

}  // namespace

float CorridorReach(const LetterStroke& stroke, float width) {
    return std::max(kCorridorLeast, width * (stroke.kind == StrokeKind::Arc ? kArcReach : kLineReach));
}

std::string LetterObjectName(const Letter& letter, const LetterSet& set) { return letter.title + "-" + set.word; }

engine::Template LetterTemplate(const Letter& letter, const LetterSet& set, float scale, float corridorScale) {
    std::vector<float> hiddenEnds;
    for (std::size_t i = 0; i < letter.strokes.size(); ++i) hiddenEnds.push_back(HiddenEnd(letter, i, set.strokeWidth));
    return {LetterObjectName(letter, set), [letter, set, scale, corridorScale, hiddenEnds](GameObject& root) {
                Build(root, letter, set, scale, corridorScale > 0 ? corridorScale : scale, hiddenEnds);
            }};
}

}  // namespace app
