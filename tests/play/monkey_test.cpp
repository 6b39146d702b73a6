// Random taps, drags and back keys over the app, from several first screens: nothing may crash, no
// error is logged, and the play state stays sane.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "menu_play_fixture.h"

using namespace engine;

namespace {

// Runs until `steps` inputs are spent or the app quits (the exit question or the consent said
// so); returns the inputs used.
int Monkey(MenuPlay& f, std::mt19937& gen, int steps) {
    std::uniform_real_distribution<float> x(0, static_cast<float>(Screen::width()));
    std::uniform_real_distribution<float> y(0, static_cast<float>(Screen::height()));
    std::uniform_int_distribution<int> what(0, 19);
    int used = 0;
    for (; used < steps && !f.engine.quitRequested(); ++used) {
        const int w = what(gen);
        if (w == 0) {
            f.platform.Key(KeyCode::Escape);
        } else if (w == 1) {
            Vector2 from{x(gen), y(gen)};
            f.platform.Drag(from, {x(gen), from.y}, 0.2f);
        } else if (w < 4) {
            f.platform.Frames(30);
        } else {
            f.platform.Tap({x(gen), y(gen)});
        }
        const int no = f.root().noBahasa;
        EXPECT_TRUE(no == 1 || no == 2) << no;
        EXPECT_GE(f.root().tingkat, 1);
    }
    return used;
}

}  // namespace

class MonkeyFrom : public testing::TestWithParam<const char*> {};

TEST_P(MonkeyFrom, RandomInputNeverBreaksTheScreens) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        std::mt19937 gen(seed);
        int left = 1500;
        std::set<std::string> visited;
        for (int run = 0; left > 0; ++run) {
            MenuPlay f;
            f.engine.random().Seed(seed * 100 + run);
            f.Open(GetParam(), run % 2 == 1);
            f.engine.sceneLoaded().AddListener([&visited](Scene& s) { visited.insert(s.name()); });
            left -= std::max(1, Monkey(f, gen, left));
            for (const auto& line : f.log.lines())
                EXPECT_NE(line.level, LogLevel::Error) << line.text;
        }
        EXPECT_GE(visited.size(), 2u) << "the monkey left the first screen at least once";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MonkeyFrom,
                         testing::Values("Menu", "Intro", "GameBalonHuruf", "GameBayanganHuruf", "GameMenjodohkan",
                                         "PilihHurufBesar", "PilihHurufKecil", "MenulisHurufBesar", "MenulisHurufKecil"));
