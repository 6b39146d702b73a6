// One card of the matching board: what it shows, the sounds of its pair, and its pointer events.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"

class GameManager2;

class Shape2 : public engine::Behaviour {
public:
    static constexpr int kLabelCount = 33;
    static constexpr float kLiftScale = 1.12f;
    static constexpr engine::Color kGlow{1, 0.9f, 0.45f, 1};

    Shape2();

    engine::Ref<Shape2> partner;
    std::string jenis;  // "kiri" shows the label, "kanan" the picture
    int no = 0;
    std::vector<engine::SpritePtr> gambar;
    engine::Ref<engine::GameObject> imageShow;
    engine::Ref<engine::Text> textShow;
    std::string s;
    std::array<std::string, kLabelCount> kumpulanNama;
    bool connected = false;
    bool shapeClicked = false;

    // The matching engine of the loaded scene, looked up again once the old one is gone.
    static GameManager2* gameManager();

    void mainkanSuaraHuruf();
    engine::Routine PlaySounds();

    void OnShapeClickDownEvent(Shape2* shape);
    void OnShapeClickEnterEvent(Shape2* shape);
    void OnShapeClickExitEvent(Shape2* shape);
    void OnShapeClickUpEvent(Shape2* shape);

    void Reset();
    void SetColor(engine::Color color);
    // Chosen by a tap: the card stands a little bigger and its fill glows; false puts it back.
    void Lift(bool up);
    bool lifted() const { return lifted_; }

    // The label table: "A  a" .. "Z  z", then "A  a" .. "G  g" again.
    static std::array<std::string, kLabelCount> LabelTable();

protected:
    void Start() override;

private:
    bool lifted_ = false;
    engine::Vector3 restScale_;
    engine::Color restFill_;
};
