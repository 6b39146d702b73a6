#pragma once
#include <functional>
#include <string>

namespace engine {

enum class RuntimePlatform { Desktop, Android, IPhone };

namespace Application {
void Quit();
bool quitRequested();
// Opens a web address with the platform's browser; the address is only handed over, never run.
void OpenURL(const std::string& url);
const std::string& lastOpenedURL();
bool isMobilePlatform();
RuntimePlatform platform();
// Where the preference file and other user data live.
const std::string& persistentDataPath();
}  // namespace Application

// What the platform layer plugs in.
struct ApplicationHooks {
    std::function<void(const std::string&)> openURL;
    RuntimePlatform platform = RuntimePlatform::Desktop;
    std::string dataPath;
};

}  // namespace engine
