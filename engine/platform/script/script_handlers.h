// The handlers of the script commands; the table in script_commands.cpp names them.
#pragma once
#include <string>

#include "engine/platform/script/script_commands.h"

namespace engine {
class CentreLine;
}

namespace engine::script_handlers {

// The line of the active object of that name; null, with the reply saying why, when there is none.
const CentreLine* LineNamed(const std::string& name, std::string& error);

// Frames, the pointer and keys (script_input_commands.cpp).
std::string Wait(ScriptCall& c);
std::string Frames(ScriptCall& c);
std::string Tap(ScriptCall& c);
std::string TapSprite(ScriptCall& c);
std::string TapAt(ScriptCall& c);
std::string Drag(ScriptCall& c);
std::string DragAt(ScriptCall& c);
std::string PressAt(ScriptCall& c);
std::string MoveTo(ScriptCall& c);
std::string Release(ScriptCall& c);
std::string Trace(ScriptCall& c);
std::string Key(ScriptCall& c);

// Questions about the scene's objects (script_query_commands.cpp).
std::string Text(ScriptCall& c);
std::string Active(ScriptCall& c);
std::string Where(ScriptCall& c);
std::string Children(ScriptCall& c);
std::string Rect(ScriptCall& c);
std::string Path(ScriptCall& c);
std::string Sprite(ScriptCall& c);

// The app around them: scenes, preferences, screenshots, the end of the run (script_app_commands.cpp).
std::string Scene(ScriptCall& c);
std::string Load(ScriptCall& c);
std::string Pref(ScriptCall& c);
std::string SetPref(ScriptCall& c);
std::string Shot(ScriptCall& c);
std::string Quit(ScriptCall& c);

}  // namespace engine::script_handlers
