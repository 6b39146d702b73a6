// One straight line between two points with an optional arrow head at its end: the line that
// follows the pointer during a drag, and every finished connection.
#pragma once
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/line_renderer.h"

class Line2 : public engine::Behaviour {
public:
    engine::Color lineColor = engine::Color::white();
    std::optional<engine::LineMaterial> lineMaterial;
    std::string lineTexture;
    engine::Vector3 firstPoint;
    engine::Vector3 secondPoint;
    engine::Ref<engine::LineRenderer> lineRenderer;
    float lineWidth = 0.22f;
    int lineSortingOrder = 0;
    float firstPointZPosition = 1;
    float secondPointZPosition = 1;
    float lerpSpeed = 5;
    bool isLerping = false;
    engine::Ref<engine::GameObject> lineArrow;
    engine::Vector3 lineArrowEulerAngles;
    engine::Vector3 direction;

    static constexpr const char* kShaderName = "GUI/Text Shader";
    // How close (x and y) the retracting end must come to the start to count as arrived.
    static constexpr float kArrivalDistance = 0.1f;

    void InitLine();
    void SetFirstPoint(engine::Vector3 point);
    void SetSecondPoint(engine::Vector3 point);
    void RefreshFirstPoint();
    void RefreshSecondPoint();
    void SetColor(engine::Color color);
    void SetSortingOrder(int sortingOrder);
    void LerpToFirstPoint();
    void Reset();

protected:
    void Start() override { InitLine(); }
    void Update() override;

private:
    void SetVertex(int index, engine::Vector3 point);
};

// Tints an arrow or any other object's picture, whether drawn in the world or on a canvas.
void TintPicture(engine::GameObject& go, engine::Color color);
