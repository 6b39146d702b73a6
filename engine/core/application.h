// The Application facade and the hooks a platform plugs into it.
#pragma once
#include <functional>
#include <optional>
#include <string>

namespace engine {

enum class RuntimePlatform { Desktop, Android, IPhone };

namespace Application {
void Quit();
bool quitRequested();
// Opens a web address with the platform's browser (the openURL hook); the address is only handed
// over, never run. Without a hook it is logged.
void OpenURL(const std::string& url);
bool isMobilePlatform();
RuntimePlatform platform();
// Where the preference file and other user data live.
const std::string& persistentDataPath();
// Whether the platform promised to keep the user data when storage runs short (a browser asked
// to persist it); empty where the platform does not say (a desktop's folder is always kept).
std::optional<bool> storageKept();
}  // namespace Application

// What the platform layer (or a test) plugs in.
struct ApplicationHooks {
    std::function<void(const std::string&)> openURL;
    RuntimePlatform platform = RuntimePlatform::Desktop;
    std::string dataPath;
    // Where the platform may keep files it can always make again (pictures drawn at a size); empty: nowhere.
    std::string cachePath;
    std::function<std::optional<bool>()> storageKept;
};

}  // namespace engine
