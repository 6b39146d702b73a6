// The app's settings: the shipped file with the user's file over it.
#include "core/app_settings.h"

#include "engine/core/service.h"
#include "engine/platform/settings.h"

namespace app {

void LoadAppSettings(const std::string& userFile, const std::string& assetDir) {
    auto& settings = engine::service<engine::Settings>();
    std::string dir = assetDir.empty() ? std::string(ABJAD_ASSET_DIR) : assetDir;
    settings.LoadFile(dir + "/settings/settings.txt");
    if (!userFile.empty()) settings.LoadFile(userFile, engine::Settings::Keys::OnlyKnown);
}

std::string Setting(const std::string& key) { return engine::service<engine::Settings>().Get(key); }

}  // namespace app
