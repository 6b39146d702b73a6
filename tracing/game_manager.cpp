// The tracing engine: fills, completion, saving, next and previous, reset.
#include "tracing/game_manager.h"

#include <cctype>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/instance_slot.h"
#include "core/play_record.h"
#include "core/root.h"
#include "engine/anim/animator.h"
#include "engine/core/application.h"
#include "engine/core/debug.h"
#include "engine/core/destroy.h"
#include "engine/core/find.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "tracing/area.h"
#include "tracing/audio_sources.h"
#include "tracing/common_util.h"
#include "tracing/data_manager.h"
#include "tracing/dialog.h"
#include "tracing/fill_measure.h"
#include "tracing/pencil.h"
#include "tracing/progress.h"
#include "tracing/shape.h"
#include "tracing/shapes_manager.h"
#include "tracing/stroke_body.h"
#include "tracing/stroke_fill_setup.h"
#include "tracing/stroke_line.h"
#include "tracing/timer.h"
#include "tracing/ui_events.h"
#include "tracing/win_dialog.h"

using TracingPackage::Path;

namespace {

// Runs the tracing of one letter from its creation to its saved result. CreateShape puts up the
// letter for the shared selected ID, and Update turns press, trail and release into world places.
// A press on a "Start" collider picks the stroke, then FillAt sends the trail's places to the fill
// for that stroke's method, which ends in CheckPathComplete. The fills share the picked stroke,
// its image, the last sample and the traced front, so a stroke must be picked before anything is
// filled. When no stroke is left open, OnShapeComplete saves the result and shows the win dialog.
int& SelectedID() { return ShapesManager::Shape::selectedShapeID(); }

int CatalogueSize() {
    ShapesManager* catalogue = ShapesManager::instance();
    // Without a manager the size is 0, so the range tests in NextShape and PreviousShape fail and
    // both fall through to the locked sound.
    return catalogue ? static_cast<int>(catalogue->shapes.size()) : 0;
}

Dialog* ResetConfirmDialog() {
    auto* box = engine::GameObject::Find("ResetConfirmDialog");
    return box ? box->GetComponent<Dialog>() : nullptr;
}

engine::Text* TextOf(engine::GameObject* go) {
    if (!go) return nullptr;
    if (auto* text = go->GetComponent<engine::Text>()) return text;
    return go->GetComponentInChildren<engine::Text>(true);
}

std::string Lower(std::string s) {
    // tolower is defined for unsigned char values and EOF, so a negative char has to be converted
    // first.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// "Path-1-2" to 1 and 2; false when the name has no two numbers after its word.
bool StrokeNumbers(const std::string& name, int& from, int& to) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    while (true) {
        std::size_t end = name.find('-', begin);
        parts.push_back(name.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
        if (end == std::string::npos) break;
        begin = end + 1;
    }
    // Parts after the third are ignored: "Path-1-2-x" still gives 1 and 2.
    if (parts.size() < 3) return false;
    try {
        std::size_t used = 0;
        from = std::stoi(parts[1], &used);
        // stoi stops at the first character that is not part of the number, so "1a" would pass as
        // 1 without this comparison of lengths.
        if (used != parts[1].size()) return false;
        to = std::stoi(parts[2], &used);
        return used == parts[2].size();
    } catch (const std::exception&) {
        // stoi throws on an empty part, as in "Path--2", and on a number too large for int. The
        // outputs may already be partly written when false comes back, so callers must not use
        // them then.
        return false;
    }
}

// A copy of the letter template under `parent`, where the template placed it in its own parent.
engine::GameObject& PlaceLetter(const engine::Template& from, engine::GameObject* parent) {
    engine::GameObject& letter = engine::Instantiate(from);
    engine::Transform& placement = letter.transform();
    // The move to the origin and the change of parent below can alter the local values, so the
    // template's are read here and written back afterwards.
    const engine::Vector3 localPosition = placement.localPosition;
    const engine::Vector3 localScale = placement.localScale;
    auto* rect = dynamic_cast<engine::RectTransform*>(&placement);
    const engine::Vector2 anchored = rect ? rect->anchoredPosition : engine::Vector2{};
    placement.SetPosition(engine::Vector3::zero());
    placement.SetEulerAngles(engine::Vector3::zero());
    if (parent) placement.SetParent(&parent->transform(), true);
    placement.localPosition = localPosition;
    if (rect) rect->anchoredPosition = anchored;
    // OnShapeComplete uses the letter's object name as an animator parameter, so the copy must
    // carry exactly the template's name.
    letter.name = from.name;
    placement.localScale = localScale;
    return letter;
}

// The reset question in the player's language (1 Indonesian, 2 English) for a "Letter" or "Number".
std::string ResetQuestion(const std::string& label, const std::string& title, int language) {
    if (label == "Letter" && language == 1) return "Reset Huruf " + title + " ?";
    if (label == "Letter" && language == 2) return "Reset Letter " + title + " ?";
    if (label == "Number" && language == 1) return "Reset Angka " + title + " ?";
    if (label == "Number" && language == 2) return "Reset Number " + title + " ?";
    // Other labels or languages get the label as it stands: "Letter", "A" and language 3 give
    // "Reset Letter A ?".
    return "Reset " + label + " " + title + " ?";
}

}  // namespace

GameManager::GameManager() { ExposeRoutine("SayMemoryPrompt", [this] { return SayMemoryPrompt(); }); }

GameManager* GameManager::instance() { return app::InstanceOf<GameManager>().get(); }

void GameManager::Awake() {
    auto& live = app::InstanceOf<GameManager>();
    // A manager already in the slot keeps it, so a second one waking beside it does not take over
    // instance().
    if (!live) live = this;
}

void GameManager::Start() {
    if (hand) {
        cursorDefaultSize = hand->transform().localScale;
        cursorClickSize = cursorDefaultSize / 1.2f;
    }
    if (!effectsAudioSource)
        if (auto* audio = engine::GameObject::Find("AudioSources")) {
            auto channels = audio->GetComponents<engine::AudioSource>();
            // Effects use the second source on the object. With fewer than two sources the
            // reference stays empty and PlayOneShot plays nothing.
            if (channels.size() > 1) effectsAudioSource = channels[1];
        }
    if (currentPencil) currentPencil->EnableSelection();
    SetWinEffectActive(false);
    targetQuarter = 90;
    SetShapeOrderColor();
    CreateShape();
    if (Root* root = Root::instance()) {
        if (root->noBahasa == 1) {
            if (resetNo) resetNo->text = "Tidak";
            if (resetYes) resetYes->text = "Ya";
        } else if (root->noBahasa == 2) {
            if (resetNo) resetNo->text = "No";
            if (resetYes) resetYes->text = "Yes";
        }
    }
}

void GameManager::EnableGameManager() {
    isRunning = true;
    if (timer) timer->Resume();
}

void GameManager::DisableGameManager() {
    isRunning = false;
    if (timer) timer->Pause();
}

void GameManager::CreateShape() {
    ForgetTries();
    // The last letter's prompt, still waiting, would speak over this one's name.
    StopCoroutine("SayMemoryPrompt");
    memory_ = false;
    ClearScreen();
    DestroyLetter();
    ShowLetterNumber();
    ShapesManager* catalogue = ShapesManager::instance();
    ShapesManager::Shape* record = catalogue ? catalogue->GetCurrentShape() : nullptr;
    if (!record || !record->gameTemplate) {
        engine::Debug::LogWarning("GameManager: no letter template for letter " + std::to_string(SelectedID()));
        return;
    }
    engine::GameObject& letter = PlaceLetter(record->gameTemplate, shapeParent.get());
    shape = letter.GetComponent<Shape>();
    if (!shape) {
        engine::Debug::LogWarning("GameManager: letter '" + letter.name + "' has no Shape");
        return;
    }
    memory_ = ShapesManager::Shape::memoryLevel() && DataManager::IsMemoryLevelOpen(SelectedID());
    ShapesManager::Shape::memoryLevel() = memory_;
    if (memory_) ShowFromMemory();
    Spell();
    WriteLetterLabels(shape->GetTitle());
    if (memory_) StartCoroutine("SayMemoryPrompt");
    isRunning = true;
}

void GameManager::ClearScreen() {
    if (timer) timer->Reset();
    SetWinEffectActive(false);
    if (Dialog* dialog = ResetConfirmDialog()) dialog->Hide();
    Area::Hide();
    if (winDialog) winDialog->Hide();
    SetNextButtonSelect(false, false);
}

void GameManager::DestroyLetter() {
    for (Shape* old : engine::FindObjectsOfType<Shape>()) engine::Destroy(old->gameObject());
    // The picked stroke belongs to the letter being destroyed, so these references go with it;
    // Update and ResetPath test them for null.
    shape = nullptr;
    path = nullptr;
    pathFillImage = nullptr;
}

void GameManager::ShowLetterNumber() const {
    const int id = SelectedID();
    // IDs count from 0 but are shown from 1: ID 0 in a catalogue of 26 reads "1/26".
    if (shapeOrder) shapeOrder->text = std::to_string(id + 1) + "/" + std::to_string(CatalogueSize());
    if (ShapesManager* catalogue = ShapesManager::instance()) catalogue->lastSelectedGroup = id - 1;
}

void GameManager::WriteLetterLabels(const std::string& title) const {
    const int language = Root::instance() ? Root::instance()->noBahasa : 1;
    if (writeText)
        writeText->text = memory_ ? (language == 2 ? "Write it yourself" : "Tulis sendiri")
                                  : "Write the " + Lower(shapeLabel) + " '" + title + "'";
    if (auto* box = engine::GameObject::Find("ResetConfirmDialog"))
        if (engine::Text* message = TextOf(CommonUtil::FindChildByTag(box, "Message")))
            message->text = ResetQuestion(shapeLabel, title, Root::instance() ? Root::instance()->noBahasa : 1);
}

void GameManager::Update() {
    DrawHand(GetCurrentPlatformClickPosition(engine::Camera::main()));
    if (!shape || shape->completed) return;

    // The press where the finger went down, then the way it went this frame in order, then the
    // release: a slow frame holding all three is read as the finger made them.
    // A press on a button (the reset question's, a pencil) is the button's, never the letter's.
    const bool pressed = engine::Input::GetMouseButtonDown(0) && !engine::EventSystem::current().IsPointerOverGameObject();
    if (pressed) {
        carry_ = false;
        sample_ = ToWorld(engine::Input::pointerDownPosition());
        hit2d = RayTestAt(sample_);
        const bool resumed = isRunning && ResumeAt(sample_);
        if (hit2d) {
            const std::string& tag = hit2d.collider->gameObject().tag;
            if (tag == "Start" && !resumed) {
                OnStartHitCollider(hit2d);
                shape->CancelInvoke();
                shape->DisableTracingHand();
                EnableHand();
            } else if (tag == "Collider" || resumed) {
                shape->DisableTracingHand();
                EnableHand();
            }
            if (!path && isRunning) {
                // On the letter but not where the wanted stroke begins: its own end is a try
                // backwards, anywhere else a wrong start.
                Path* wanted = CurrentStroke();
                float along = 0, painted = 0, width = 0, length = 0;
                const bool backwards = wanted && AlongStroke(*wanted, sample_, along, painted, width, &length) &&
                                       along > 0.75f * length && OnCurrentStrokeOf(*wanted, sample_);
                Reject(backwards ? Rejection::Backwards : Rejection::WrongStart);
            }
        }
    }

    for (const engine::Vector3& at : TrailSamples(pressed)) {
        if (!isRunning || !shape || shape->completed) break;
        if (!path && carry_) {
            // Finished a little short of its end, the finger goes on to the next stroke's start.
            sample_ = at;
            engine::RaycastHit2D next = RayTestAt(at);
            if (next && next.collider->gameObject().tag == "Start") {
                Path* nextPath = next.collider->GetComponentInParent<Path>();
                if (nextPath && shape->IsCurrentPath(nextPath)) {
                    hit2d = next;
                    OnStartHitCollider(hit2d);
                }
            }
            continue;
        }
        if (!path || !pathFillImage || path->completed) break;
        FillAt(at);
    }

    if (engine::Input::GetMouseButtonUp(0) && shape && !shape->completed) {
        DisableHand();
        carry_ = false;
        // A lift with paint on the stroke: the paint waits for the finger; the hint comes when it
        // has drained.
        const bool waiting = path && pathFillImage && pathFillImage->fillAmount() > 0 && traced_;
        if (waiting) {
            WaitForFinger(true);
        } else {
            shape->Invoke("EnableTracingHand", 1);
        }
        ResetPath();
    }

    // Held while the reset question is open: the time there is not the child's.
    if (isRunning && lifted_ && !path && engine::Time::time() - liftedAt_ >= kResumeSeconds) {
        lifted_ = nullptr;
        if (liftRejects_) Reject(Rejection::Lifted);
    }
}

void GameManager::FillAt(engine::Vector3 world) {
    sample_ = world;
    // One look at what lies under the finger serves both: the top collider is what a ray test there
    // hits.
    const std::vector<engine::Collider2D*> under = engine::Physics2D::OverlapPointAll({world.x, world.y});
    hit2d = {};
    if (!under.empty()) {
        hit2d.collider = engine::Ref<engine::Collider2D>(under.front());
        hit2d.point = {world.x, world.y};
    }
    if (hit2d && OnCurrentStroke(under)) {
        switch (path->fillMethod) {
            case Path::FillMethod::Radial: RadialFill(); break;
            case Path::FillMethod::Linear: LinearFill(); break;
            case Path::FillMethod::Point: PointFill(); break;
        }
    } else {
        // Left the corridor: the paint drains; the finger may lift and come back to its front
        // (it is told now, not when the drain ends). Going on into the next stroke needs a lift too.
        if (pathFillImage && pathFillImage->fillAmount() > 0) WaitForFinger(false);
        carry_ = false;
        ResetPath();
        Reject(Rejection::LeftCorridor);
    }
}

void GameManager::WaitForFinger(bool rejectsWhenDrained) {
    lifted_ = path;
    liftedAt_ = engine::Time::time();
    liftedFront_ = front_;
    liftRejects_ = rejectsWhenDrained;
}

std::vector<engine::Vector3> GameManager::TrailSamples(bool pressed) const {
    // Canvas units between two samples: a tenth of a stroke width or less on every screen.
    constexpr float kSpacing = 8;
    // Limits one segment of the trail, not the whole frame. A segment longer than 600 spacings,
    // 4800 canvas units, is sampled more coarsely instead of adding samples.
    constexpr int kMostSamples = 600;
    const std::vector<engine::Vector2>& trail = engine::Input::pointerTrail();
    std::vector<engine::Vector3> out;
    if (trail.empty()) return {ToWorld(engine::Input::mousePosition())};
    const float spacing = kSpacing * engine::Canvas::WorldScale(engine::Camera::main());
    engine::Vector3 from = ToWorld(trail.front());
    // Without a press the frame's first place was read in the frame before.
    if (pressed || trail.size() == 1) out.push_back(from);
    for (std::size_t i = 1; i < trail.size(); ++i) {
        const engine::Vector3 to = ToWorld(trail[i]);
        const float d = engine::Vector2::Distance(from, to);
        // With a spacing of 8 and a distance of 20 this gives 3 steps, at one third, two thirds
        // and the end. A segment of no length still gives one sample, and the small minimum keeps
        // a zero scale from dividing by zero.
        const int steps = std::clamp(static_cast<int>(std::ceil(d / std::max(spacing, 1e-6f))), 1, kMostSamples);
        for (int k = 1; k <= steps; ++k) out.push_back(engine::Vector3::Lerp(from, to, static_cast<float>(k) / steps));
        from = to;
    }
    return out;
}

float GameManager::ArcTravel(engine::Vector3 centre, float radius) const {
    // A finger nearer the centre turns further for the same way: counted at the stroke's radius.
    // A finger circling close to the centre of a small arc (its corridor reaches past the centre)
    // still goes round; a hop straight across the centre is read as no turn (see FollowArc).
    constexpr float kMostStretch = 20;
    const float way = engine::Vector2::Distance(sample_, lastSample_);
    const float from = engine::Vector2::Distance(sample_, centre);
    // With radius 100, a finger 50 from the centre that moved 10 is allowed 2 * 10 * 2 = 40 along
    // the stroke. At the centre itself the quotient becomes huge, and the limit of 20 takes over.
    return 2 * way * std::min(kMostStretch, radius / std::max(from, 1e-6f));
}

float GameManager::Advance(float reached, float lead, float travel, float raw, float way) {
    const float limit = firstSample_ ? lead : front_ + travel;
    const float was = front_;
    front_ = std::max(0.0f, std::min(reached, limit));
    // How far the finger went on in order: a letter drawn a width off its guide is still followed
    // whole. A grab behind the start counts from at most a width (half a short stroke) before it.
    // Off an arc's line its angle turns less than the finger goes: while it goes on, its own way
    // counts, up to twice the turn.
    // A finger still before the start that goes back before it has gone half a width on (coming
    // round from the stroke before) is grabbed anew where it turns.
    const StrokeGeometry& g = Geometry();
    const float start = g.endAlong - g.length, earliest = start - std::min(g.width, 0.5f * g.length);
    if (firstSample_ || (raw < followedTo_ && raw < start && followed_ < 0.5f * g.width)) {
        followedOn_ = path.get();
        followedTo_ = std::max(raw, earliest);
        followed_ = 0;
    } else {
        const float gain = std::min(raw, followedTo_ + travel) - followedTo_;
        if (gain > 0) {
            followedTo_ += gain;
            followed_ += std::max(gain, std::min(way, 2 * gain));
        }
    }
    if (firstSample_) traced_ = false;
    else if (front_ > was) traced_ = true;
    lastSample_ = sample_;
    firstSample_ = false;
    return front_;
}

void GameManager::OnStartHitCollider(const engine::RaycastHit2D& hit) {
    path = hit.collider ? hit.collider->GetComponentInParent<Path>() : nullptr;
    pathFillImage = path ? path->FillImage() : nullptr;
    // Only the unfinished stroke whose turn it is can be picked. Otherwise both references are
    // cleared below, and the rest of this press fills nothing.
    if (path && shape && !path->completed && shape->IsCurrentPath(path.get())) {
        path->StopAllCoroutines();
        if (pathFillImage && currentPencil) pathFillImage->color = currentPencil->value;
        // This flag also retires the old front_, arc_ and lastSample_: Advance and FollowArc
        // ignore what the former stroke left there while it is set, so they need no clearing here.
        firstSample_ = true;
        geometry_ = {};
        return;
    }
    path = nullptr;
    pathFillImage = nullptr;
}

const GameManager::StrokeGeometry& GameManager::Geometry() {
    const int frame = engine::Time::frameCount();
    if (geometry_.path == path.get() && geometry_.frame == frame) return geometry_;
    StrokeGeometry g;
    g.path = path.get();
    g.frame = frame;
    const engine::Transform& stroke = path->transform();
    g.centre = stroke.position();
    auto* rect = dynamic_cast<const engine::RectTransform*>(&stroke);
    g.hasRect = rect != nullptr;
    const engine::Rect size = rect ? CommonUtil::RectToScreenSpace(*rect) : engine::Rect{};
    if (path->fillMethod == Path::FillMethod::Radial) {
        const engine::Transform* start = stroke.Find("Start");
        g.radius = start ? engine::Vector2::Distance(start->position(), g.centre) : 0;
        // The start ring is as wide as the corridor.
        const auto* ring = start ? start->gameObject().GetComponent<engine::CircleCollider2D>() : nullptr;
        g.reach = ring ? ring->worldRadius() : 0;
        g.width = rect ? std::max(0.0f, size.width - 2 * g.radius) : 0;
    } else if (rect) {
        const float theta = (stroke.eulerAngles().z - path->offset) * 0.017453292f;
        g.ends = app::LinearFillEnds(g.centre, theta, size.width, size.height, path->type == Path::ShapeType::Horizontal,
                                     path->flip);
        g.width = size.width;
        g.endAlong = engine::Vector2::Distance(g.ends.start, g.ends.end) - 0.5f * g.width;
    }
    if (const auto* line = path->GetComponent<app::StrokeLine>()) {
        const std::vector<engine::Vector2> points = line->CentreLinePoints(48);
        for (std::size_t i = 1; i < points.size(); ++i) g.length += engine::Vector2::Distance(points[i - 1], points[i]);
        if (!points.empty()) g.end = {points.back().x, points.back().y, 0};
        if (path->fillMethod == Path::FillMethod::Radial) g.endAlong = g.length;
    }
    if (const engine::Transform* start = stroke.Find("Start"))
        if (const auto* ring = start->gameObject().GetComponent<engine::CircleCollider2D>())
            g.corridor = 2 * ring->worldRadius();
    geometry_ = g;
    return geometry_;
}

void GameManager::RadialFill() {
    clickPostion = sample_;
    const StrokeGeometry& stroke = Geometry();
    const engine::Vector3 centre = stroke.centre;
    const app::RadialReading reading = app::ReadRadialFill(centre, clickPostion, pathFillImage->fillOrigin,
                                                           pathFillImage->fillClockwise, path->radialAngleOffset);
    direction = reading.direction;
    clockWiseSign = reading.clockWiseSign;
    angleOffset = reading.angleOffset;
    angle = reading.angle;

    if (path->quarterRestriction) {
        if (angle < 0 || angle > targetQuarter) {
            pathFillImage->set_fillAmount(0);
            return;
        }
        if (angle >= targetQuarter * 0.5f)
            targetQuarter += 90;
        else if (angle < 45)
            targetQuarter = 90;
        targetQuarter = engine::Mathf::Clamp(targetQuarter, 90, 360);
    } else {
        // Followed step by step from the start, so the angle never wraps round, whichever side of
        // the fill origin the finger is on.
        const float radius = stroke.radius, reach = stroke.reach, width = stroke.width;
        const float toDegrees = radius > 1e-6f ? 57.29578f / radius : 0;
        const float distance = engine::Vector2::Distance(sample_, centre);
        if (!firstSample_ && distance < ArcBandInner(stroke)) {
            // Round the arc's very middle the finger turns nothing; it is read again from where it
            // comes out, as one that crossed the centre.
            return;
        }
        arc_ = app::FollowArc(arc_, firstSample_, angle, engine::Vector2::Distance(sample_, centre), radius, reach,
                              front_ * toDegrees, width * 0.5f * toDegrees);
        const float reached = engine::Mathf::Clamp(arc_.turned, 0, 360);
        const float traced = radius > 1e-6f
                                 ? Advance(reached / 57.29578f * radius, width * 0.5f, ArcTravel(centre, radius),
                                           arc_.turned / 57.29578f * radius, engine::Vector2::Distance(sample_, lastSample_)) /
                                       radius * 57.29578f
                                 : reached;
        fillAmount = traced / 360;
        pathFillImage->set_fillAmount(fillAmount);
        CheckPathComplete();
        return;
    }
    fillAmount = std::fabs(angle / 360);
    pathFillImage->set_fillAmount(fillAmount);
    CheckPathComplete();
}

void GameManager::LinearFill() {
    clickPostion = sample_;
    const StrokeGeometry& stroke = Geometry();
    if (!stroke.hasRect) return;
    const app::LineEnds& ends = stroke.ends;
    // The finger's place along the stroke is its projection onto the line, so a finger beside a
    // slanted stroke fills it as far as it went.
    const engine::Vector2 along{ends.end.x - ends.start.x, ends.end.y - ends.start.y};
    const float length = along.magnitude();
    float reached = 0;
    if (length > 0) {
        const float raw = engine::Vector2::Dot({clickPostion.x - ends.start.x, clickPostion.y - ends.start.y}, along) / length;
        reached = app::LinearReach(ends, clickPostion);
        clickPostion.x = ends.start.x + along.x * reached / length;
        clickPostion.y = ends.start.y + along.y * reached / length;
        reached = Advance(reached, stroke.width, 2 * engine::Vector2::Distance(sample_, lastSample_), raw, 0);
    }
    // A stroke of no length is done the moment it is touched, as a dot is.
    fillAmount = length > 0 ? reached / length : 1.0f;
    pathFillImage->set_fillAmount(fillAmount);
    CheckPathComplete();
}

void GameManager::PointFill() {
    fillAmount = 1;
    pathFillImage->set_fillAmount(1);
    CheckPathComplete();
}

void GameManager::CheckPathComplete() {
    if (!path || (fillAmount < path->completeOffset && !FollowedToItsEnd())) return;
    EndHelp();
    rejectedStroke_ = -1;
    rejections_ = 0;
    lifted_ = nullptr;
    carry_ = engine::Input::GetMouseButton(0);
    path->completed = true;
    path->AutoFill();
    path->SetNumbersVisibility(false);
    path = nullptr;
    pathFillImage = nullptr;

    if (CheckShapeComplete()) {
        shape->completed = true;
        OnShapeComplete();
    } else {
        PlayOneShot(correctSFX);
    }
    if (!shape) return;
    shape->ShowPathNumbers(shape->GetCurrentPathIndex());

    // A finger resting on the next stroke's start goes on with it, without lifting.
    engine::RaycastHit2D next = RayTestAt(sample_);
    if (next && next.collider->gameObject().tag == "Start") {
        Path* nextPath = next.collider->GetComponentInParent<Path>();
        if (nextPath && shape->IsCurrentPath(nextPath)) {
            ResetPath();
            hit2d = next;
            OnStartHitCollider(hit2d);
        }
    }
}

bool GameManager::FollowedToItsEnd() {
    if (path->fillMethod == Path::FillMethod::Point || followedOn_ != path.get()) return false;
    const StrokeGeometry& g = Geometry();
    if (g.length <= 0 || followed_ < app::kFollowedShare * g.length) return false;
    return followedTo_ >= g.endAlong || engine::Vector2::Distance(sample_, g.end) <= g.corridor;
}

bool GameManager::CheckShapeComplete() const {
    // Looks at the strokes found in the scene, not just at this letter's children, so an open
    // stroke of another letter would hold completion back.
    for (Path* stroke : engine::FindObjectsOfType<Path>())
        if (!stroke->completed) return false;
    return true;
}

void GameManager::OnShapeComplete() {
    DisableHand();
    if (auto* animator = shape->GetComponent<engine::Animator>()) {
        animator->SetBool(shape->gameObject().name, false);
        animator->SetTrigger("Completed");
    }
    const int id = SelectedID();
    DataManager::ShapeResult result;
    result.ID = id;
    if (Progress* bar = Progress::instance()) {
        result.stars = bar->starsNumber;
        bar->ShowRating(bar->starsNumber);
    } else
        engine::Debug::LogWarning("GameManager: no time bar; the stars of letter " + std::to_string(id) + " are not saved");
    if (id + 1 < CatalogueSize()) result.unlockID = id + 1;

    if (engine::Transform* paths = shape->transform().Find("Paths"))
        for (engine::GameObject* stroke : CommonUtil::FindChildrenByTag(&paths->gameObject(), "Path")) {
            int from = 0, to = 0;
            if (!StrokeNumbers(stroke->name, from, to)) {
                engine::Debug::LogWarning("GameManager: stroke '" + stroke->name + "' has no from-to numbers");
                continue;
            }
            engine::GameObject* fill = CommonUtil::FindChildByTag(stroke, "Fill");
            engine::Image* image = fill ? fill->GetComponent<engine::Image>() : nullptr;
            if (image) result.strokes.push_back({from, to, image->color});
        }
    // Stars, the next letter's unlock and the colours in one save: never A's stars without B open.
    // Written from memory, only its own stars are saved.
    if (memory_) {
        if (result.stars) DataManager::SaveMemoryStars(id, *result.stars);
    } else {
        DataManager::SaveShapeResult(result);
    }

    if (timer) timer->Stop();
    Area::Show();
    if (winDialog) winDialog->Show();
    SetNextButtonSelect(true, true);
    SetWinEffectActive(true);
    PlayOneShot(completedSFX);
    if (Root* root = Root::instance()) root->MarkFinished();
}

// A try not taken, for the parents' page: small letters count after the 26 capitals.
void GameManager::CountRetryHere() const {
    const Root* root = Root::instance();
    const bool small = root && root->jenisMenulis == "angka";
    app::CountRetry(SelectedID() + (small ? 26 : 0));
}

void GameManager::NextShape() {
    const int id = SelectedID();
    const int n = CatalogueSize();
    // With 26 letters, IDs 0 to 24 go on if the next letter is open, and ID 25 leaves for the
    // album. An ID out of range or an empty catalogue ends at the locked sound.
    if (0 <= id && id < n - 1) {
        if (!DataManager::IsShapeLocked(id + 1)) {
            // SelectedID returns a reference to the shared selection, so this must be written
            // before CreateShape, which reads it.
            SelectedID() = id + 1;
            CreateShape();
        } else {
            PlayOneShot(lockedSFX);
        }
    } else if (id == n - 1 && n > 0) {
        if (UIEvents* events = UIEvents::instance())
            events->LoadAlbumScene();
        else
            engine::Debug::LogWarning("GameManager: no UIEvents to go back to the album");
    } else {
        PlayOneShot(lockedSFX);
    }
}

void GameManager::PreviousShape() {
    const int id = SelectedID();
    // Going back asks for no lock; ID 0 has no letter before it and gets the locked sound.
    if (1 <= id && id < CatalogueSize()) {
        SelectedID() = id - 1;
        CreateShape();
    } else {
        PlayOneShot(lockedSFX);
    }
}

void GameManager::Spell() {
    ShapesManager* catalogue = ShapesManager::instance();
    ShapesManager::Shape* record = catalogue ? catalogue->GetCurrentShape() : nullptr;
    if (!record || !record->clip) return;
    AudioSources* audio = AudioSources::instance();
    engine::AudioSource* speech = audio ? audio->Channel(1) : nullptr;
    if (!speech) return;
    // The channel is reused, so a letter name still being spoken is cut off before its clip is
    // replaced.
    speech->Stop();
    speech->clip = record->clip;
    speech->Play();
}

void GameManager::ResetShape() {
    if (!shape) return;
    ForgetTries();
    SetWinEffectActive(false);
    SetNextButtonSelect(false, false);
    Area::Hide();
    if (winDialog) winDialog->Hide();
    shape->completed = false;
    if (auto* animator = shape->GetComponent<engine::Animator>()) animator->SetBool("Completed", false);
    shape->CancelInvoke();
    shape->DisableTracingHand();
    for (Path* stroke : engine::FindObjectsOfType<Path>()) stroke->Reset();
    if (memory_) HideMarkers();
    shape->Invoke("EnableTracingHand", 2);
    shape->ShowPathNumbers(shape->GetCurrentPathIndex());
    if (timer) timer->Reset();
    Spell();
}

void GameManager::ResetPath() {
    if (path) path->Reset();
    // Draining shows a stroke's markers again: not while the letter is written from memory.
    if (path && memory_) HideMarkers();
    path = nullptr;
    pathFillImage = nullptr;
}

void GameManager::SetShapeOrderColor() {
    if (currentPencil && shapeOrder) shapeOrder->color = currentPencil->value;
}

void GameManager::DrawHand(engine::Vector3 clickPosition) {
    if (hand) hand->transform().SetPosition(clickPosition);
}

void GameManager::EnableHand() {
    if (!hand) return;
    // Only the graphics are switched, so the hand object stays active and DrawHand goes on moving
    // it while it is hidden.
    if (auto* sprite = hand->GetComponent<engine::SpriteRenderer>()) sprite->set_enabled(true);
    if (auto* image = hand->GetComponent<engine::Image>()) image->set_enabled(true);
}

void GameManager::DisableHand() {
    if (!hand) return;
    if (auto* sprite = hand->GetComponent<engine::SpriteRenderer>()) sprite->set_enabled(false);
    if (auto* image = hand->GetComponent<engine::Image>()) image->set_enabled(false);
}

engine::Vector3 GameManager::GetCurrentPlatformClickPosition(const engine::Camera* camera) const {
    engine::Vector2 screen;
    if (engine::Application::isMobilePlatform()) {
        // With no touch on a mobile platform, screen keeps its default value, so the hand is not
        // drawn at a finger's place.
        if (engine::Input::touchCount() > 0) screen = engine::Input::GetTouch(0).position;
    } else {
        screen = engine::Input::mousePosition();
    }
    engine::Vector3 world = camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0}) : engine::Canvas::ScreenToWorld(screen);
    return {world.x, world.y, 0};
}

engine::Vector3 GameManager::ToWorld(engine::Vector2 screen) const {
    if (const engine::Camera* camera = engine::Camera::main()) return camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return engine::Canvas::ScreenToWorld(screen);
}

bool GameManager::OnCurrentStroke(const std::vector<engine::Collider2D*>& under) const {
    bool onOtherStroke = false;
    for (engine::Collider2D* collider : under) {
        auto* body = collider->GetComponent<StrokeBody>();
        // One fitting collider is enough: where two strokes cross, the other stroke's body does
        // not fail the finger as long as this stroke's body, or a collider without a StrokeBody,
        // lies there too.
        if (!body || body->owner == path) return true;
        onOtherStroke = true;
    }
    return !onOtherStroke;
}

engine::RaycastHit2D GameManager::RayTestAt(engine::Vector3 world) const {
    // A ray without direction tests just the one point.
    return engine::Physics2D::Raycast({world.x, world.y}, engine::Vector2::zero());
}

void GameManager::PlayOneShot(const engine::AudioClipPtr& clip) const {
    // The effects source lends its volume here and does not play the clip itself, so without that
    // source the sound is skipped.
    if (clip && effectsAudioSource) CommonUtil::PlayOneShotClipAt(clip, engine::Vector3::zero(), effectsAudioSource->volume);
}

void GameManager::SetNextButtonSelect(bool selected, bool trigger) const {
    auto* next = engine::GameObject::Find("NextButton");
    auto* animator = next ? next->GetComponent<engine::Animator>() : nullptr;
    if (!animator) return;
    // When trigger is true, selected is not read.
    if (trigger)
        animator->SetTrigger("Select");
    else
        animator->SetBool("Select", selected);
}

void GameManager::SetWinEffectActive(bool active) const {
    if (winEffect) winEffect->gameObject().SetActive(active);
}
