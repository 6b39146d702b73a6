// The Application facade and the hooks a platform plugs into it.
#pragma once
#include <functional>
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
};

}  // namespace engine
