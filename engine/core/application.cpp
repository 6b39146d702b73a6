#include "engine/core/application.h"

#include "engine/core/debug.h"
#include "engine/core/engine.h"

namespace engine::Application {

void Quit() { Engine::current().RequestQuit(); }
bool quitRequested() { return Engine::current().quitRequested(); }

void OpenURL(const std::string& url) {
    Engine& e = Engine::current();
    e.lastOpenedURL_ = url;
    if (e.appHooks().openURL)
        e.appHooks().openURL(url);
    else
        Debug::Log("Open URL: " + url);
}

const std::string& lastOpenedURL() { return Engine::current().lastOpenedURL_; }
bool isMobilePlatform() { return platform() != RuntimePlatform::Desktop; }
RuntimePlatform platform() { return Engine::current().appHooks().platform; }
const std::string& persistentDataPath() { return Engine::current().appHooks().dataPath; }

}  // namespace engine::Application
