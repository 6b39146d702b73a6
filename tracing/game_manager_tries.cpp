// The tracing engine's tries: a stroke held again after a lift, the feedback of a try not taken,
// and the help after repeated tries.
#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/find.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/ui/image.h"
#include "tracing/fill_measure.h"
#include "tracing/game_manager.h"
#include "tracing/shape.h"
#include "tracing/stroke_body.h"

using TracingPackage::Path;

Path* GameManager::CurrentStroke() const {
    if (!shape) return nullptr;
    const int i = shape->GetCurrentPathIndex();
    return i >= 0 ? shape->paths[static_cast<std::size_t>(i)].get() : nullptr;
}

bool GameManager::OnCurrentStrokeOf(const Path& stroke, engine::Vector3 world) const {
    for (engine::Collider2D* collider : engine::Physics2D::OverlapPointAll({world.x, world.y}))
        if (auto* body = collider->GetComponent<StrokeBody>(); body && body->owner.get() == &stroke) return true;
    return false;
}

bool GameManager::AlongStroke(Path& stroke, engine::Vector3 world, float& along, float& painted, float& width,
                              float* length) {
    engine::Ref<Path> held = path;
    path = &stroke;
    geometry_ = {};
    const StrokeGeometry g = Geometry();
    path = held;
    geometry_ = {};
    engine::Image* image = stroke.FillImage();
    if (!image) return false;
    width = g.width;
    if (stroke.fillMethod == Path::FillMethod::Linear) {
        if (!g.hasRect) return false;
        const float whole = engine::Vector2::Distance(g.ends.start, g.ends.end);
        along = app::LinearReach(g.ends, world);
        painted = image->fillAmount() * whole;
        if (length) *length = whole;
        return true;
    }
    if (stroke.fillMethod != Path::FillMethod::Radial || g.radius <= 1e-6f) return false;
    const float distance = engine::Vector2::Distance(world, g.centre);
    if (distance < ArcBandInner(g)) return false;
    const app::RadialReading reading = app::ReadRadialFill(g.centre, world, image->fillOrigin, image->fillClockwise,
                                                           stroke.radialAngleOffset);
    float degrees = reading.angle;
    while (degrees < 0) degrees += 360;
    while (degrees >= 360) degrees -= 360;
    along = degrees / 57.29578f * g.radius;
    painted = image->fillAmount() * 360 / 57.29578f * g.radius;
    if (length) *length = stroke.completeOffset * 360 / 57.29578f * g.radius;
    return true;
}

float GameManager::ArcBandInner(const StrokeGeometry& g) {
    // Nearer the centre than this, a finger turns an arc by no more than circling round its middle.
    return 0.125f * g.width;
}

bool GameManager::ResumeAt(engine::Vector3 world) {
    Path* stroke = lifted_.get();
    if (!stroke || stroke->completed || stroke != CurrentStroke()) return false;
    if (!OnCurrentStrokeOf(*stroke, world)) {
        // The start ring is part of the corridor too.
        engine::RaycastHit2D at = RayTestAt(world);
        if (!at || at.collider->gameObject().tag != "Start" || at.collider->GetComponentInParent<Path>() != stroke)
            return false;
    }
    float along = 0, painted = 0, width = 0;
    if (!AlongStroke(*stroke, world, along, painted, width) || painted <= 0) return false;
    // From a width behind the paint as it drains to a width ahead of where the finger left it.
    if (along < painted - width || along > std::max(painted, liftedFront_) + width) return false;
    path = stroke;
    pathFillImage = stroke->FillImage();
    stroke->StopAllCoroutines();
    lifted_ = nullptr;
    shape->CancelInvoke();
    geometry_ = {};
    const StrokeGeometry& g = Geometry();
    // What was traced before the lift counts again up to the finger.
    front_ = std::max(painted, std::min(along, liftedFront_));
    // Followed in order from here on, unless this stroke's own count from its grab goes on.
    if (followedOn_ != stroke) {
        followedOn_ = stroke;
        followedTo_ = front_;
        followed_ = 0;
    }
    firstSample_ = false;
    traced_ = true;
    sample_ = lastSample_ = world;
    float length = 0;
    if (stroke->fillMethod == Path::FillMethod::Radial) {
        const app::RadialReading reading = app::ReadRadialFill(g.centre, world, pathFillImage->fillOrigin,
                                                               pathFillImage->fillClockwise, stroke->radialAngleOffset);
        arc_ = {along / g.radius * 57.29578f, engine::Vector2::Distance(world, g.centre), reading.angle};
        length = 2 * 3.14159265f * g.radius;
    } else {
        length = engine::Vector2::Distance(g.ends.start, g.ends.end);
    }
    if (length > 0) pathFillImage->set_fillAmount(front_ / length);
    return true;
}

void GameManager::Reject(Rejection why) {
    lastRejection = why;
    CountRetryHere();
    if (tryAgainSFX)
        PlayOneShot(tryAgainSFX);
    else if (why == Rejection::LeftCorridor)
        PlayOneShot(wrongSFX);
    if (!shape) return;
    const int wanted = shape->GetCurrentPathIndex();
    if (wanted < 0) return;
    if (wanted != rejectedStroke_) {
        rejectedStroke_ = wanted;
        rejections_ = 0;
    }
    ++rejections_;
    Path* stroke = shape->paths[static_cast<std::size_t>(wanted)].get();
    if (rejections_ >= kRejectionsBeforeHelp) Help(stroke);
    // The hand goes at once to where the wanted stroke begins, its badge lit and pulsing.
    if (stroke && !memory_) {
        stroke->SetNumbersVisibility(true);
        shape->ShowPathNumbers(wanted);
    }
    shape->CancelInvoke();
    if (!path) shape->RestartTracingHand();
}

void GameManager::Help(Path* stroke) {
    if (!stroke || helped_.get() == stroke) return;
    EndHelp();
    helped_ = stroke;
    if (shape) shape->hints = true;
    // The stroke's corridor circles and its start ring, a quarter wider until it is done.
    std::vector<engine::CircleCollider2D*> circles;
    for (StrokeBody* body : engine::FindObjectsOfType<StrokeBody>())
        if (body->owner.get() == stroke)
            if (auto* circle = body->gameObject().GetComponent<engine::CircleCollider2D>()) circles.push_back(circle);
    if (engine::Transform* start = stroke->transform().Find("Start"))
        if (auto* ring = start->gameObject().GetComponent<engine::CircleCollider2D>()) circles.push_back(ring);
    for (engine::CircleCollider2D* circle : circles) {
        widened_.emplace_back(circle, circle->radius);
        circle->radius *= kHelpWidening;
    }
    geometry_ = {};
    if (auto* animator = shape ? shape->GetComponent<engine::Animator>() : nullptr) animator->speed = kHelpHintSpeed;
}

void GameManager::EndHelp() {
    for (auto& [circle, radius] : widened_)
        if (circle) circle->radius = radius;
    widened_.clear();
    helped_ = nullptr;
    geometry_ = {};
    if (shape && memory_) shape->hints = false;
    if (auto* animator = shape ? shape->GetComponent<engine::Animator>() : nullptr) animator->speed = 1;
}

void GameManager::ForgetTries() {
    EndHelp();
    lifted_ = nullptr;
    carry_ = false;
    rejections_ = 0;
    rejectedStroke_ = -1;
    lastRejection = Rejection::None;
}
