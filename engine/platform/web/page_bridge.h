// The C++ side of the web page's script (shell.html): the signals tests and the page wait on, saving to IndexedDB, new tabs.
#pragma once
#include <functional>
#include <optional>
#include <string>

namespace engine::web {

// Tells the page that something happened: "ready", "frame", "scene" (detail: its name),
// "saved", "ended". The page records each with its time (window.abjadPage.signals).
void SignalPage(const std::string& what, const std::string& detail = "");
// Copies the data folder to IndexedDB (data_folder.js queues a copy asked for while one runs).
void SyncDataFolder();
// Opens the address in a new browser tab; the address is only handed over.
void OpenInNewTab(const std::string& url);
// Offers text to the user as a download of that file name.
void OfferDownload(const std::string& name, const std::string& bytes);
// Lets the user choose a file; its bytes reach `done` once read (never, when the choice is cancelled).
void PickUpload(std::function<void(const std::string& bytes)> done);
// The browser's answer to the page's request to keep the saved data (page.js): empty until it answers.
std::optional<bool> StorageKept();

}  // namespace engine::web
