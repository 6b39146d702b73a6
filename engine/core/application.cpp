// The Application facade: quitting, opening a web address, the platform and the data folder.
#include "engine/core/application.h"

#include "engine/core/debug.h"
#include "engine/core/engine.h"

namespace engine::Application {

// Forwards each call to the one current Engine and keeps no state of its own, so an Engine must
// exist before these functions are called.
void Quit() { Engine::current().RequestQuit(); }
bool quitRequested() { return Engine::current().quitRequested(); }

void OpenURL(const std::string& url) {
    Engine& e = Engine::current();
    if (e.appHooks().openURL)
        e.appHooks().openURL(url);
    else
        Debug::Log("Open URL: " + url);
}

bool isMobilePlatform() { return platform() != RuntimePlatform::Desktop; }
RuntimePlatform platform() { return Engine::current().appHooks().platform; }
const std::string& persistentDataPath() { return Engine::current().appHooks().dataPath; }
std::optional<bool> storageKept() {
    // Calling an empty std::function throws, so the hook is tested first and a missing one gives
    // the empty answer.
    const auto& hook = Engine::current().appHooks().storageKept;
    return hook ? hook() : std::nullopt;
}

}  // namespace engine::Application
