// The app's test fixture: the engine fixture plus the application object and a bare scene fader.
#pragma once
#include <functional>
#include <string>

#include "core/root.h"
#include "navigation/scene_fader.h"
#include "scenes/root_template.h"
#include "support/engine_fixture.h"

namespace support {

struct AppFixture : EngineFixture {
    // The application object (its clips are the silent stand-ins named after their files) and a
    // fader with a bare panel and no animation: what a test scene needs to change scene.
    static void AddRootAndFader() {
        engine::Instantiate(RootTemplate());
        auto& faderObject = engine::GameObject::Create("SceneFader");
        auto& panel = engine::GameObject::Create("FadePanel", &faderObject.transform());
        panel.SetActive(false);
        faderObject.AddComponent<SceneFader>().fadePanel = panel;
    }

    // Registers a scene with the application object, the fader and whatever `extra` adds.
    void SceneWithRoot(const std::string& name, std::function<void()> extra = {}) {
        Register(name, [extra] {
            AddRootAndFader();
            if (extra) extra();
        });
    }

    static Root& root() { return *Root::instance(); }
};

}  // namespace support
