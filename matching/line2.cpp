// Line drawing, the arrow's heading and the retraction of a released drag.
#include "matching/line2.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

// Keeps a two-point line renderer and an optional arrow in step with the points, colour and order
// stored in the component. The point and order setters store their value even before a renderer
// exists, and InitLine hands the stored values over once it has one. After that, Update turns the
// arrow every frame and, while isLerping is set, pulls the second point back towards the first.
void TintPicture(engine::GameObject& go, engine::Color color) {
    if (auto* sprite = go.GetComponent<engine::SpriteRenderer>()) sprite->color = color;
    if (auto* image = go.GetComponent<engine::Image>()) image->color = color;
}

void Line2::InitLine() {
    // The renderer is found or added once; the settings below this block are applied again on
    // every call.
    if (!lineRenderer) {
        lineRenderer = GetComponent<engine::LineRenderer>();
        if (!lineRenderer) lineRenderer = gameObject().AddComponent<engine::LineRenderer>();
        // The count must be 2 before the refreshes, since SetVertex drops a point whose index the
        // renderer does not have yet.
        lineRenderer->set_positionCount(2);
        RefreshFirstPoint();
        RefreshSecondPoint();
    }
    if (!lineMaterial) {
        engine::LineMaterial made;
        made.shader = kShaderName;
        made.texture = lineTexture;
        lineMaterial = made;
    }
    lineRenderer->sortingOrder = lineSortingOrder;
    lineRenderer->material = *lineMaterial;
    lineRenderer->startWidth = lineWidth;
    lineRenderer->endWidth = lineWidth;
    SetColor(lineColor);
}

void Line2::SetVertex(int index, engine::Vector3 point) {
    if (lineRenderer && lineRenderer->positionCount() > index) lineRenderer->SetPosition(index, point);
}

void Line2::SetFirstPoint(engine::Vector3 point) {
    firstPoint = {point.x, point.y, firstPointZPosition};
    SetVertex(0, firstPoint);
}

void Line2::SetSecondPoint(engine::Vector3 point) {
    secondPoint = {point.x, point.y, secondPointZPosition};
    SetVertex(1, secondPoint);
}

void Line2::RefreshFirstPoint() { SetVertex(0, firstPoint); }
void Line2::RefreshSecondPoint() { SetVertex(1, secondPoint); }

// Needs a renderer: before InitLine the call changes nothing, not even lineColor.
void Line2::SetColor(engine::Color color) {
    if (!lineRenderer) return;
    if (lineMaterial) lineMaterial->color = color;
    lineRenderer->material.color = color;
    lineRenderer->startColor = color;
    lineRenderer->endColor = color;
    lineColor = color;
    if (lineArrow) TintPicture(*lineArrow, color);
}

void Line2::SetSortingOrder(int sortingOrder) {
    lineSortingOrder = sortingOrder;
    if (lineRenderer) lineRenderer->sortingOrder = sortingOrder;
}

void Line2::Update() {
    if (lineArrow) {
        engine::Transform& arrow = lineArrow->transform();
        // Points from the arrow back to the start, hence the minus on y below: an arrow 2 to the
        // right of the start gives (-2, 0) and a z angle of -90, which turns an upward picture to
        // the right, away from the start.
        direction = firstPoint - arrow.position();
        lineArrowEulerAngles = arrow.eulerAngles();
        lineArrowEulerAngles.z = std::atan2(direction.x, -direction.y) * 57.29578f;
        arrow.SetEulerAngles(lineArrowEulerAngles);
    }
    if (isLerping) LerpToFirstPoint();
}

void Line2::LerpToFirstPoint() {
    // Each frame closes a share of the remaining gap: speed 5 and a 0.02 s frame give a tenth. The
    // clamp keeps a long frame from overshooting the start.
    float t = engine::Mathf::Clamp01(lerpSpeed * engine::Time::deltaTime());
    secondPoint.x += (firstPoint.x - secondPoint.x) * t;
    secondPoint.y += (firstPoint.y - secondPoint.y) * t;
    if (lineArrow) {
        engine::Transform& arrow = lineArrow->transform();
        arrow.SetPosition(secondPoint);
        engine::Vector3 at = arrow.position();
        // The steps shrink with the gap, so the end is snapped onto the start once it is close
        // enough, leaving a line of no length for the refresh below.
        if (std::hypot(at.x - firstPoint.x, at.y - firstPoint.y) <= kArrivalDistance) {
            lineArrow->SetActive(false);
            isLerping = false;
            secondPoint = firstPoint;
        }
    }
    RefreshSecondPoint();
}

void Line2::Reset() {
    SetFirstPoint({});
    SetSecondPoint({});
    // Cleared so that Update does not go on with a retraction that was under way.
    isLerping = false;
    if (lineArrow) {
        lineArrow->transform().SetPosition({});
        lineArrow->SetActive(false);
    }
}
