// The script commands about the app around the scene: scenes, preferences, screenshots, quitting.
#include <sstream>
#include <variant>

#include "engine/core/player_prefs.h"
#include "engine/core/profile_keys.h"
#include "engine/core/scene.h"
#include "engine/platform/settings.h"
#include "engine/platform/script/script_handlers.h"
#include "engine/platform/script/script_input.h"
#include "engine/platform/script/script_words.h"

namespace engine::script_handlers {

using namespace script_words;

namespace {

// Carries out the script commands that act on the app and not on single objects, each returning a
// reply that starts with "ok" or an error text. Arguments arrive unsplit in the call's rest, so
// scene names, keys and file names may hold spaces, except for the key in SetPref.
std::string FormatFloat(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

}  // namespace

std::string Scene(ScriptCall&) { return "ok " + SceneManager::activeSceneName(); }

std::string Load(ScriptCall& c) {
    // Checked first so that an unknown name gets an error reply and never reaches LoadScene.
    if (!c.input.engine().registry().Has(c.rest)) return Error("no scene named " + Quoted(c.rest));
    SceneManager::LoadScene(c.rest);
    c.input.Frames(1);
    return "ok";
}

std::string Pref(ScriptCall& c) {
    const Preferences& prefs = c.input.engine().prefs();
    const auto& values = prefs.values();
    auto it = values.find(profiles::StoredKey(c.rest, profiles::Active(prefs)));
    if (it == values.end()) return "ok none";
    if (auto* i = std::get_if<int>(&it->second)) return "ok " + std::to_string(*i);
    if (auto* f = std::get_if<float>(&it->second)) return "ok " + FormatFloat(*f);
    return "ok " + std::get<std::string>(it->second);
}

// A value that reads as a whole number is stored as one, anything else as text.
std::string SetPref(ScriptCall& c) {
    auto space = c.rest.find_first_of(" \t");
    if (space == std::string::npos) return c.Wrong();
    Preferences& prefs = c.input.engine().prefs();
    // The active child's key, as the app's own code would write it.
    std::string key = profiles::StoredKey(c.rest.substr(0, space), profiles::Active(prefs));
    std::string value = TrimText(c.rest.substr(space));
    const bool stored = Int(value) ? prefs.SetInt(key, *Int(value)) : prefs.SetString(key, value);
    if (!stored) return Error("not stored: the key or value is too long, or the preferences would pass 1 MB");
    return "ok";
}

std::string Shot(ScriptCall& c) {
    std::string why;
    if (!c.input.host().SaveScreenshot(c.rest, why)) return Error("no screenshot: " + why);
    return "ok " + c.rest;
}

std::string Quit(ScriptCall& c) {
    // Only raises a flag on the call, so the reply is still returned.
    c.quit = true;
    return "ok";
}

}  // namespace engine::script_handlers
