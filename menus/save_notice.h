// SaveNotice: a small line on the main menu telling a parent that progress is not being saved.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/player_prefs.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

// Shows `notice` with words for the parent while the preference store cannot save (another copy
// open, no lock, the data folder gone, a failed write, a file that cannot be read now), in the voice's language; hides it once
// saving works again. It takes no taps: nothing for the child to dismiss.
class SaveNotice : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> notice;
    engine::Ref<engine::Text> words;

    // The words for a problem in a language (`Root::kIndonesian` or `Root::kEnglish`); empty for None.
    static std::string Words(engine::Preferences::Problem problem, int language);

protected:
    void Start() override { Show(); }
    void Update() override { Show(); }

private:
    void Show();
    bool shown_ = false;
    engine::Preferences::Problem problem_ = engine::Preferences::Problem::None;
    int language_ = 0;
};
