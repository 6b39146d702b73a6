// The app's test fixture: the engine fixture plus the application object and a bare scene fader.
#pragma once
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include <cxxabi.h>

#include "core/root.h"
#include "engine/core/find.h"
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

    // Whether the fader's panel covers the screen: a change of scene is under way.
    static bool Covered() {
        auto* fader = SceneFader::instance();
        return fader && fader->fadePanel && fader->fadePanel->activeSelf();
    }
    // Runs until `scene` is loaded and uncovered, then `settleFrames` more (past its first frame);
    // false when that does not happen within `limitSeconds`.
    bool WaitFor(const std::string& scene, float limitSeconds = 4, int settleFrames = 1) {
        const int frames = static_cast<int>(limitSeconds / platform.step());
        for (int i = 0; i < frames; ++i) {
            if (active() == scene && !Covered()) {
                platform.Frames(settleFrames);
                return true;
            }
            platform.Frames(1);
        }
        return false;
    }

    // The application object. A missing one (a scene left unregistered, or built without
    // kit::Screen) throws: the test that asked fails with the message, the others still run.
    static Root& root() { return Present(Root::instance(), "application object (Root)"); }

    // The first active component of that kind, or a throw that names it, as root() does.
    template <typename T>
    static T& The() {
        int status = 0;
        char* name = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        const std::string what = status == 0 ? name : typeid(T).name();
        std::free(name);
        return Present(engine::FindObjectOfType<T>(), what);
    }
    // The active object of that name, or a throw that names it.
    static engine::GameObject& Object(const std::string& name) {
        return Present(engine::GameObject::Find(name), "active object '" + name + "'");
    }
    template <typename T>
    static T& Present(T* object, const std::string& what) {
        if (object) return *object;
        const std::string where = active().empty() ? "no scene is loaded (is it registered?)" : "scene '" + active() + "'";
        throw std::logic_error("no " + what + " is alive; " + where);
    }
};

}  // namespace support
