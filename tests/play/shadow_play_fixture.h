// The shadow game among the app's real scenes, played by dragging pictures as a child would.
#pragma once
#include <string>

#include "engine/core/find.h"
#include "games/shadow/jigsaw_game_controller.h"
#include "games/shadow/ui_element_dragger_jigsaw.h"
#include "menu_play_fixture.h"

struct ShadowPlay : MenuPlay {
    JigsawGameController& game() { return The<JigsawGameController>(); }
    UIElementDraggerJigsaw& dragger() { return The<UIElementDraggerJigsaw>(); }

    // In from the game selection card, with a seeded question order; false when the game did not open.
    bool Enter(std::uint32_t seed) { return TapCardSeeded("BayanganPress", seed) && WaitFor("GameBayanganHuruf"); }

    // The letter the instruction asks for: the one before "  Ke Dalam Bayangan".
    std::string AskedLetter() {
        const std::string text = TextOf("SoalText");
        const std::size_t end = text.find("  Ke Dalam Bayangan");
        return end == std::string::npos || end == 0 ? "" : text.substr(end - 1, 1);
    }
    // The name of the answer picture that starts with the asked letter, or of one that does not.
    std::string AnswerName(bool correct) {
        const std::string letter = AskedLetter();
        for (int i = 0; i < 4; ++i) {
            const std::string name = "dragObject" + std::to_string(i);
            const auto sprite = PictureOf(name);
            if (sprite && (sprite->name.rfind(letter, 0) == 0) == correct) return name;
        }
        return "";
    }
    // Drags that picture onto the shadow, as the `drag` script command does.
    void DragToShadow(const std::string& answer) {
        auto* from = engine::GameObject::Find(answer);
        auto* to = engine::GameObject::Find("dropObject");
        ASSERT_NE(from, nullptr) << answer;
        ASSERT_NE(to, nullptr);
        platform.Drag(ScreenPointOf(*from), ScreenPointOf(*to), 0.4f);
    }
    void Answer(bool correct) { DragToShadow(AnswerName(correct)); }

    // Runs until the scene has been loaded anew and the fader's panel is gone.
    bool WaitForNextQuestion() {
        engine::Ref<JigsawGameController> old(game());
        for (int i = 0; i < 300 && old; ++i) platform.Frames(1);
        return !old && WaitFor("GameBayanganHuruf");
    }
    // Ten questions, each after `wrongFirst[q]` wrong drops; the end panel stays on screen.
    void PlayGame(const std::vector<int>& wrongFirst) {
        for (int q = 0; q < 10; ++q) {
            const int wrong = q < static_cast<int>(wrongFirst.size()) ? wrongFirst[q] : 0;
            for (int k = 0; k < wrong; ++k) Answer(false);
            Answer(true);
            if (q < 9) {
                ASSERT_TRUE(WaitForNextQuestion()) << "question " << q + 1;
            }
        }
        platform.Frames(2);
    }
};
