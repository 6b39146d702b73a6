// IntroController: the alphabet introduction.
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

// The alphabet introduction: one letter at a time with its picture and spoken names, moved by
// back and next or picked from the strip of letter buttons.
class IntroController : public engine::Behaviour {
public:
    IntroController();

    engine::Ref<engine::Text> namaHuruf;
    engine::Ref<engine::Text> namaBenda;
    engine::Ref<engine::GameObject> GambarShow;
    std::vector<engine::SpritePtr> GambarIntro;
    std::vector<engine::Ref<engine::Button>> ButtonScroll;
    engine::Ref<engine::GameObject> ScrollView;
    engine::Ref<engine::Button> BackBtn;
    engine::Ref<engine::Button> NextBtn;
    // The strip's letters, and the current one among them.
    engine::Color letterColour = engine::Color::white();
    engine::Color currentLetterColour = engine::Color::red();

    const std::vector<std::string> kumpulanNama;
    const std::vector<std::string> kumpulanBenda;
    const std::vector<float> posisiObjekDalamScroll;

    int no = 0;
    std::string s;

    void BackPress();
    void NextPress();
    void SpeakerPress();
    void ButtonInsideScrollPress(int nomor);
    void HomePress();
    engine::Routine PlaySounds();
    static void SetButtonAlpha(engine::Button* btn, float alphaValue);
    void SetActiveScrollButton();

protected:
    void Start() override;
    void Update() override;

private:
    int LetterCount() const;
    void ShowLetter();
    void SetLook(const engine::Ref<engine::Button>& btn, bool active);
    static bool LooksDisabled(const engine::Ref<engine::Button>& btn);
    void GlideStrip();
};
