// The shared quiz scores, stars and best score.
#include "games/quiz/quiz_rules.h"

#include <algorithm>

#include "engine/core/player_prefs.h"

namespace quiz {

int ScoreFromCorrect(int kebenaran) { return kebenaran * 10; }

int ScoreFromMistakes(int kesalahan) { return std::max(5, 100 - 2 * kesalahan); }

std::vector<std::string> StarStates(int score) {
    std::vector<std::string> states;
    if (score >= 70) states.emplace_back("Bintang3");
    if (score >= 51 && score <= 70) states.emplace_back("Bintang2");
    if (score <= 50) states.emplace_back("Bintang1");
    return states;
}

int RecordBestScore(const std::string& key, int score) {
    int best = engine::PlayerPrefs::GetInt(key, 0);
    if (best < score) {
        // Saved now, in one write, rather than with whatever else changes before the frame ends.
        engine::PlayerPrefs::SaveBatch({{key, score}});
        best = score;
    }
    return best;
}

}  // namespace quiz
