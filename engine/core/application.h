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
    // A platform that hands files to the user its own way (a browser: a download, and a file chosen
    // for upload, whose bytes come back later). Without them the app uses files on disk.
    std::function<void(const std::string& name, const std::string& bytes)> offerFile;
    std::function<void(std::function<void(const std::string& bytes)>)> pickFile;
    // The browser's answer to keeping the saved data; empty where there is no such question or no answer yet.
    std::function<std::optional<bool>()> storageKept;
};

}  // namespace engine
