// The app's settings (ad ids, privacy page, ads mode), read once per run.
#pragma once
#include <string>

namespace app {

// Reads settings/settings.txt of the asset folder (the build's one when `assetDir` is empty),
// then `userFile` over it when one is given (the app's --settings FILE), warning about any key of
// the user's file that the shipped one does not have.
void LoadAppSettings(const std::string& userFile = "", const std::string& assetDir = "");

// The value of a setting of the current run, trimmed; blank when unset.
std::string Setting(const std::string& key);

// Why `address` may not be handed to the browser, or empty when it may: only https: addresses (and
// http: ones to this machine, for tests), at most 2,000 bytes of valid UTF-8 without control
// characters. LoadAppSettings refuses a "privacy.url" that fails, with a warning.
std::string WhyNotOpenable(const std::string& address);

}  // namespace app
