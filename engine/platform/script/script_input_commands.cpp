// The script commands that run frames and drive the pointer and keys.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/centre_line.h"
#include "engine/core/game_object.h"
#include "engine/platform/script/scene_query.h"
#include "engine/platform/script/script_handlers.h"
#include "engine/platform/script/script_input.h"
#include "engine/platform/script/script_words.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace engine::script_handlers {

using namespace script_words;

namespace {

// Seconds a pointer command may take at most: as long as the longest run of frames.
constexpr float kMaxSeconds = 3600;

std::string NotSeconds(const ScriptCall& c, const std::string& word) {
    return Error(std::string(c.command.name) + " needs seconds >= 0, not " + Quoted(word));
}

// A run of frames longer than one command may ask for.
std::string TooLong(const ScriptCall& c) {
    return Error(std::string(c.command.name) + " " + c.words[0] + " is longer than an hour");
}

// Refuses before any frame runs. FramesFor stops at kMaxFrames + 1 = 216001, which is just enough
// to land here. TooLong quotes the first word, so this suits only commands whose first word is the
// length.
std::string RunFrames(ScriptCall& c, int n) {
    if (n > ScriptInput::kMaxFrames) return TooLong(c);
    c.input.Frames(n);
    return "ok";
}

// Names match exactly, in lower case; anything else gives nothing, which Key turns into the
// wrong-arguments reply.
std::optional<KeyCode> KeyNamed(const std::string& name) {
    if (name == "escape" || name == "back") return KeyCode::Escape;
    if (name == "left") return KeyCode::LeftArrow;
    if (name == "right") return KeyCode::RightArrow;
    if (name == "up") return KeyCode::UpArrow;
    if (name == "down") return KeyCode::DownArrow;
    if (name == "space") return KeyCode::Space;
    if (name == "return" || name == "enter") return KeyCode::Return;
    return std::nullopt;
}

// A tap that answers whether anything took the press: a UI handler, or the aimed-at object itself
// when it is the front-most thing there (a game that tests its own presses), or a world object with
// no UI over it. A fade, a cover or bare background swallows it: the reply is an error naming it.
std::string CheckedTap(ScriptCall& c, Vector2 screen, const GameObject* aimed, const std::string& where) {
    // The press runs a frame, and the release another: what the press hit may be gone after either
    // (a popped balloon), so the answer is made between them, from what is still alive.
    const Ref<GameObject> target(const_cast<GameObject*>(aimed));
    const bool worldTarget = aimed && !dynamic_cast<const RectTransform*>(&aimed->transform());
    c.input.Press(screen);
    const PointerEventData& pointer = EventSystem::current().pointer();
    const bool handled = pointer.pointerPress != nullptr;
    const GameObject* front = pointer.rawPointerPress.get();
    const bool taken = handled ||
                       (target && front && (front == target.get() || front->transform().IsChildOf(target->transform()))) ||
                       (aimed && !front && worldTarget);
    const std::string answer =
        taken   ? "ok"
        : front ? Error("the tap " + where + " was swallowed: " + Quoted(front->name) + " lies over it and takes no press")
                : Error("the tap " + where + " was swallowed: nothing there takes a press");
    c.input.Release();
    return answer;
}

std::string SecondsOutOfRange(const ScriptCall& c) {
    return Error(std::string(c.command.name) + " needs seconds from 0 to 3600");
}

// A pointer action at the canvas position the call's two words give.
std::string AtCanvasPoint(ScriptCall& c, void (ScriptInput::*act)(Vector2)) {
    // CanvasPoint has already converted to screen pixels, which is what the ScriptInput actions
    // take.
    auto at = CanvasPoint(c.words, 0);
    if (!at) return c.Wrong();
    (c.input.*act)(*at);
    return "ok";
}

}  // namespace

std::string Wait(ScriptCall& c) {
    // Words are indexed without a check here and in the handlers below: Dispatch has compared
    // their count with the table's minWords, so that entry must not ask for fewer than the handler
    // reads.
    auto seconds = Float(c.words[0]);
    if (!seconds || *seconds < 0) return NotSeconds(c, c.words[0]);
    return RunFrames(c, c.input.FramesFor(*seconds));
}

std::string Frames(ScriptCall& c) {
    auto n = Int(c.words[0]);
    if (!n || *n < 0) return Error("frames needs a count >= 0, not " + Quoted(c.words[0]));
    return RunFrames(c, *n);
}

std::string Tap(ScriptCall& c) {
    return CheckedTap(c, SceneQuery::ScreenCentre(*c.object), c.object, "on " + Quoted(c.object->name));
}

std::string TapSprite(ScriptCall& c) {
    GameObject* go = SceneQuery::FindShowingSprite(c.rest);
    if (!go) return Error("no active object shows the picture " + Quoted(c.rest));
    return CheckedTap(c, SceneQuery::ScreenCentre(*go), go, "on " + Quoted(go->name));
}

std::string TapAt(ScriptCall& c) {
    auto at = CanvasPoint(c.words, 0);
    if (!at) return c.Wrong();
    return CheckedTap(c, *at, nullptr, "at " + c.words[0] + " " + c.words[1]);
}

std::string Drag(ScriptCall& c) {
    auto seconds = Float(c.words[2]);
    if (!seconds || *seconds < 0) return NotSeconds(c, c.words[2]);
    if (*seconds > kMaxSeconds) return Error("drag is longer than an hour");
    // The words were split at blanks and quotes are not read, so an object whose name holds a
    // blank cannot be named here.
    GameObject* from = SceneQuery::FindActive(c.words[0]);
    if (!from) return NoObjectNamed(c.words[0]);
    GameObject* to = SceneQuery::FindActive(c.words[1]);
    if (!to) return NoObjectNamed(c.words[1]);
    // Both centres are taken before the press, so the drag ends where the target stood at the
    // start even if it moves meanwhile.
    c.input.Drag(SceneQuery::ScreenCentre(*from), SceneQuery::ScreenCentre(*to), *seconds);
    return "ok";
}

std::string DragAt(ScriptCall& c) {
    auto from = CanvasPoint(c.words, 0);
    auto to = CanvasPoint(c.words, 2);
    // The time is the last word, after the two X Y pairs.
    auto seconds = Float(c.words.back());
    if (!from || !to || !seconds) return c.Wrong();
    // A number out of range gets its own reply, apart from words that are no numbers at all.
    if (*seconds < 0 || *seconds > kMaxSeconds) return SecondsOutOfRange(c);
    c.input.Drag(*from, *to, *seconds);
    return "ok";
}

std::string PressAt(ScriptCall& c) { return AtCanvasPoint(c, &ScriptInput::Press); }

std::string MoveTo(ScriptCall& c) {
    auto to = CanvasPoint(c.words, 0);
    auto seconds = Float(c.words.back());
    if (!to || !seconds) return c.Wrong();
    if (*seconds < 0 || *seconds > kMaxSeconds) return SecondsOutOfRange(c);
    c.input.MoveTo(*to, *seconds);
    return "ok";
}

std::string Release(ScriptCall& c) {
    // Tap and drag let go by themselves, so only press-at and trace leave the pointer held for
    // this command.
    if (!c.input.held()) return Error("no pointer is held (press-at first)");
    c.input.Release();
    return "ok";
}

// Along a line as a finger would: pressed at FROM unless already held, then a step a frame.
std::string Trace(ScriptCall& c) {
    // FROM and TO are fractions of the line, 0 its start and 1 its end; a word that is no number
    // fails the test too.
    auto inRange = [](std::optional<float> t) { return t && *t >= 0 && *t <= 1; };
    auto from = Float(c.words[1]), to = Float(c.words[2]), seconds = Float(c.words[3]);
    if (!inRange(from) || !inRange(to) || !seconds || *seconds < 0) return c.Wrong();
    std::string error;
    const CentreLine* line = LineNamed(c.words[0], error);
    if (!line) return error;
    // 201 points make 200 equal steps of t, so t * 200 gives the segment and the place within it.
    const std::vector<Vector2> points = line->CentreLinePoints(201);
    auto at = [&](float t) {
        float i = t * 200;
        // t = 0.5025 gives i = 100.5, halfway from point 100 to 101. At t = 1, i is 200; the cap
        // holds k at 199, so that k + 1 stays inside the list and the Lerp goes the full way to
        // the last point.
        auto k = static_cast<std::size_t>(std::min(199.0f, std::floor(i)));
        return SceneQuery::WorldToScreen(Vector2::Lerp(points[k], points[k + 1], i - static_cast<float>(k)));
    };
    // A pointer already held is not pressed again, so several traces can join into one stroke.
    // Nothing here lets go; the script has to send a release.
    if (!c.input.held()) c.input.Press(at(*from));
    // Maps the move's 0 to 1 onto FROM to TO. FROM may be the larger, which runs the line
    // backwards: from 0.8 to 0.2, t = 0.5 is at 0.5.
    c.input.MoveAlong([&](float t) { return at(*from + (*to - *from) * t); }, *seconds);
    return "ok";
}

std::string Key(ScriptCall& c) {
    auto key = KeyNamed(c.words[0]);
    if (!key) return c.Wrong();
    c.input.Key(*key);
    return "ok";
}

}  // namespace engine::script_handlers
