// One colour pencil: gives its colour to the lines while current, shown enlarged.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"

class GameManager2;

class Pencil2 : public engine::Behaviour {
public:
    engine::Color color = engine::Color::white();
    bool runScale = false;
    engine::Vector3 targetScale;
    engine::Vector3 tempScale;
    static constexpr float scaleSpeed = 25;

    // The matching engine of the loaded scene, looked up again once the old one is gone.
    static GameManager2* gameManager();

    // Settles the engine's shared pencil scales from this pencil, once; the engine calls it for
    // every pencil before its own start uses the scales.
    void SetUp();

    void OnPencilClick(Pencil2* pencil);
    void SetScaleToActive();
    void SetScaleToDefault();

    // Equal within a millionth of the larger magnitude, or within eight of the smallest floats.
    static bool Approximately(float a, float b);

protected:
    void Start() override { SetUp(); }
    void Update() override;

private:
    void ScaleTowards(engine::Vector3 target);
    bool setUp_ = false;
};
