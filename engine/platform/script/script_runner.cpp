// Script commands: parsing each line and driving the app through the host.
#include "engine/platform/script/script_runner.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <locale>
#include <optional>
#include <sstream>
#include <variant>
#include <vector>

#include "engine/core/centre_line.h"
#include "engine/core/game_object.h"
#include "engine/core/player_prefs.h"
#include "engine/core/scene.h"
#include "engine/platform/script/scene_query.h"
#include "engine/platform/settings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

std::optional<float> ParseFloat(const std::string& s) {
    try {
        std::size_t used = 0;
        float v = std::stof(s, &used);
        if (used != s.size() || !std::isfinite(v)) return std::nullopt;
        return v;
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<int> ParseInt(const std::string& s) {
    try {
        std::size_t used = 0;
        int v = std::stoi(s, &used);
        if (used != s.size()) return std::nullopt;
        return v;
    } catch (...) {
        return std::nullopt;
    }
}

std::string Error(const std::string& why) { return "error: " + why; }

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

std::string FormatFloat(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// Canvas positions to a tenth of a unit, with "." whatever the locale.
std::string CanvasText(Vector2 screen) {
    Vector2 c = SceneQuery::ScreenToCanvas(screen);
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(1) << c.x << ' ' << c.y;
    return out.str();
}

// A name as one word of an answer: quoted when it holds a space (or is empty).
std::string Word(const std::string& name) {
    return name.empty() || name.find_first_of(" \t\"") != std::string::npos ? Quoted(name) : name;
}

// The picture the first image or sprite in the active part of the subtree shows, or null.
SpritePtr FirstPicture(GameObject& root) {
    SpritePtr found;
    root.ForEachInTree(
        [&](GameObject& go) {
            if (found) return;
            for (const auto& owned : go.components()) {
                Component* c = owned.get();
                if (!c->isEnabled()) continue;
                if (auto* image = dynamic_cast<Image*>(c); image && image->sprite) found = image->sprite;
                if (auto* sr = dynamic_cast<SpriteRenderer*>(c); sr && sr->sprite) found = sr->sprite;
                if (found) return;
            }
        },
        false);
    return found;
}

// Most points a path answer gives.
constexpr int kMaxPathPoints = 10000;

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

// Longest runs of frames a single command may ask for (an hour at 60 fps), so a typo cannot hang a run.
constexpr int kMaxFrames = 60 * 60 * 60;
// Canvas positions beyond this are surely typos, and far enough out to overflow on the way to the screen.
constexpr float kMaxCoordinate = 1e6f;

std::optional<float> ParseCoordinate(const std::string& s) {
    auto v = ParseFloat(s);
    if (!v || std::fabs(*v) > kMaxCoordinate) return std::nullopt;
    return v;
}

}  // namespace

int ScriptRunner::FramesFor(float seconds) const {
    // In double and clamped, so that no number of seconds can overflow the frame count.
    double frames = std::ceil(static_cast<double>(seconds) / host_.step() - 1e-4);
    return static_cast<int>(std::clamp(frames, 0.0, static_cast<double>(kMaxFrames) + 1));
}

void ScriptRunner::Frames(int n) {
    Engine& engine = host_.engine();
    for (int i = 0; i < n && !engine.quitRequested(); ++i) host_.RunFrame();
}

void ScriptRunner::Tap(Vector2 p) {
    InputState& input = host_.engine().input();
    pointer_ = p;
    held_ = false;
    input.Queue({InputEvent::Kind::PointerMove, p, 0, KeyCode::Escape});
    input.Queue({InputEvent::Kind::PointerDown, p, 0, KeyCode::Escape});
    Frames(1);
    input.Queue({InputEvent::Kind::PointerUp, p, 0, KeyCode::Escape});
    Frames(1);
}

void ScriptRunner::Drag(Vector2 from, Vector2 to, float seconds) {
    InputState& input = host_.engine().input();
    int steps = std::max(1, FramesFor(seconds));
    input.Queue({InputEvent::Kind::PointerMove, from, 0, KeyCode::Escape});
    input.Queue({InputEvent::Kind::PointerDown, from, 0, KeyCode::Escape});
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
        input.Queue({InputEvent::Kind::PointerMove, Vector2::Lerp(from, to, static_cast<float>(i) / steps), 0,
                     KeyCode::Escape});
        Frames(1);
    }
    input.Queue({InputEvent::Kind::PointerUp, to, 0, KeyCode::Escape});
    Frames(1);
    pointer_ = to;
    held_ = false;
}

void ScriptRunner::Press(Vector2 p) {
    InputState& input = host_.engine().input();
    input.Queue({InputEvent::Kind::PointerMove, p, 0, KeyCode::Escape});
    input.Queue({InputEvent::Kind::PointerDown, p, 0, KeyCode::Escape});
    pointer_ = p;
    held_ = true;
    Frames(1);
}

void ScriptRunner::MoveTo(Vector2 to, float seconds) {
    InputState& input = host_.engine().input();
    Vector2 from = pointer_;
    int steps = std::max(1, FramesFor(seconds));
    for (int i = 1; i <= steps; ++i) {
        pointer_ = Vector2::Lerp(from, to, static_cast<float>(i) / steps);
        input.Queue({InputEvent::Kind::PointerMove, pointer_, 0, KeyCode::Escape});
        Frames(1);
    }
}

void ScriptRunner::Release() {
    host_.engine().input().Queue({InputEvent::Kind::PointerUp, pointer_, 0, KeyCode::Escape});
    held_ = false;
    Frames(1);
}

void ScriptRunner::Key(KeyCode key) {
    InputState& input = host_.engine().input();
    input.Queue({InputEvent::Kind::KeyDown, {}, 0, key});
    Frames(1);
    input.Queue({InputEvent::Kind::KeyUp, {}, 0, key});
    Frames(1);
}

std::string ScriptRunner::Execute(const std::string& rawLine) {
    std::string line = TrimText(rawLine);
    if (line.empty() || line[0] == '#') return "";
    auto space = line.find_first_of(" \t");
    std::string command = line.substr(0, space);
    std::string rest = space == std::string::npos ? "" : TrimText(line.substr(space));
    std::string answer = Dispatch(command, rest);
    if (answer.rfind("error:", 0) == 0) ++errors_;
    return answer;
}

std::string ScriptRunner::Dispatch(const std::string& command, const std::string& rest) {
    Engine& engine = host_.engine();
    std::vector<std::string> args = Words(rest);

    if (command == "wait" || command == "frames") {
        if (args.size() != 1) return Error(command + " takes one number");
        int n = 0;
        if (command == "wait") {
            auto s = ParseFloat(args[0]);
            if (!s || *s < 0) return Error("wait needs seconds >= 0, not " + Quoted(args[0]));
            n = FramesFor(*s);
        } else {
            auto f = ParseInt(args[0]);
            if (!f || *f < 0) return Error("frames needs a count >= 0, not " + Quoted(args[0]));
            n = *f;
        }
        if (n > kMaxFrames) return Error(command + " " + args[0] + " is longer than an hour");
        Frames(n);
        return "ok";
    }
    if (command == "tap" || command == "tap-sprite") {
        if (rest.empty()) return Error(command + " needs a name");
        GameObject* go = command == "tap" ? SceneQuery::FindActive(rest) : SceneQuery::FindShowingSprite(rest);
        if (!go) return Error(command == "tap" ? "no active object named " + Quoted(rest)
                                               : "no active object shows the picture " + Quoted(rest));
        Tap(SceneQuery::ScreenCentre(*go));
        return "ok";
    }
    if (command == "tap-at") {
        auto x = args.size() == 2 ? ParseCoordinate(args[0]) : std::nullopt;
        auto y = args.size() == 2 ? ParseCoordinate(args[1]) : std::nullopt;
        if (!x || !y) return Error("tap-at needs X Y in canvas units, each from -1000000 to 1000000");
        Tap(SceneQuery::CanvasToScreen({*x, *y}));
        return "ok";
    }
    if (command == "drag") {
        if (args.size() != 3) return Error("drag needs NAME NAME SECONDS");
        auto seconds = ParseFloat(args[2]);
        if (!seconds || *seconds < 0) return Error("drag needs seconds >= 0, not " + Quoted(args[2]));
        if (*seconds > 3600) return Error("drag is longer than an hour");
        GameObject* from = SceneQuery::FindActive(args[0]);
        if (!from) return Error("no active object named " + Quoted(args[0]));
        GameObject* to = SceneQuery::FindActive(args[1]);
        if (!to) return Error("no active object named " + Quoted(args[1]));
        Drag(SceneQuery::ScreenCentre(*from), SceneQuery::ScreenCentre(*to), *seconds);
        return "ok";
    }
    if (command == "drag-at") {
        std::vector<float> v;
        for (std::size_t i = 0; i < args.size(); ++i)
            if (auto f = i < 4 ? ParseCoordinate(args[i]) : ParseFloat(args[i])) v.push_back(*f);
        if (args.size() != 5 || v.size() != 5)
            return Error("drag-at needs X1 Y1 X2 Y2 SECONDS, positions from -1000000 to 1000000");
        if (v[4] < 0 || v[4] > 3600) return Error("drag-at needs seconds from 0 to 3600");
        Drag(SceneQuery::CanvasToScreen({v[0], v[1]}), SceneQuery::CanvasToScreen({v[2], v[3]}), v[4]);
        return "ok";
    }
    if (command == "press-at") {
        auto x = args.size() == 2 ? ParseCoordinate(args[0]) : std::nullopt;
        auto y = args.size() == 2 ? ParseCoordinate(args[1]) : std::nullopt;
        if (!x || !y) return Error("press-at needs X Y in canvas units, each from -1000000 to 1000000");
        Press(SceneQuery::CanvasToScreen({*x, *y}));
        return "ok";
    }
    if (command == "move-to") {
        std::vector<float> v;
        for (std::size_t i = 0; i < args.size(); ++i)
            if (auto f = i < 2 ? ParseCoordinate(args[i]) : ParseFloat(args[i])) v.push_back(*f);
        if (args.size() != 3 || v.size() != 3)
            return Error("move-to needs X Y SECONDS, positions from -1000000 to 1000000");
        if (v[2] < 0 || v[2] > 3600) return Error("move-to needs seconds from 0 to 3600");
        MoveTo(SceneQuery::CanvasToScreen({v[0], v[1]}), v[2]);
        return "ok";
    }
    if (command == "release") {
        if (!args.empty()) return Error("release takes nothing");
        if (!held_) return Error("no pointer is held (press-at first)");
        Release();
        return "ok";
    }
    if (command == "where" || command == "children" || command == "sprite") {
        if (rest.empty()) return Error(command + " needs a name");
        GameObject* go = SceneQuery::FindActive(rest);
        if (!go) return Error("no active object named " + Quoted(rest));
        if (command == "where") return "ok " + CanvasText(SceneQuery::ScreenCentre(*go));
        if (command == "children") {
            std::string names;
            for (const auto& child : go->children()) names += " " + Word(child->name);
            return "ok" + names;
        }
        SpritePtr picture = FirstPicture(*go);
        if (!picture) return Error(Quoted(rest) + " shows no picture");
        return "ok " + picture->name;
    }
    if (command == "rect") {
        if (rest.empty()) return Error("rect needs a name");
        GameObject* go = SceneQuery::FindActive(rest);
        if (!go) return Error("no active object named " + Quoted(rest));
        auto area = SceneQuery::TouchAreaOf(*go);
        if (!area || area->hit.width <= 0 || area->hit.height <= 0) return Error(Quoted(rest) + " takes no press");
        return "ok " + CanvasText(area->hit.center()) + " " + CanvasText(area->hit.size());
    }
    if (command == "path") {
        auto count = args.size() == 2 ? ParseInt(args[1]) : std::nullopt;
        if (!count || *count < 1 || *count > kMaxPathPoints) return Error("path needs NAME and a count from 1 to 10000");
        GameObject* go = SceneQuery::FindActive(args[0]);
        if (!go) return Error("no active object named " + Quoted(args[0]));
        const auto* line = go->GetComponent<CentreLine>();
        if (!line) return Error(Quoted(args[0]) + " has no line to follow");
        std::string answer = "ok";
        for (Vector2 p : line->CentreLinePoints(*count)) answer += " " + CanvasText(SceneQuery::WorldToScreen(p));
        return answer;
    }
    if (command == "trace") {
        // Along a line as a finger would: pressed at FROM unless already held, then a step a frame.
        auto from = args.size() == 4 ? ParseFloat(args[1]) : std::nullopt;
        auto to = args.size() == 4 ? ParseFloat(args[2]) : std::nullopt;
        auto seconds = args.size() == 4 ? ParseFloat(args[3]) : std::nullopt;
        if (!from || !to || !seconds || *from < 0 || *from > 1 || *to < 0 || *to > 1 || *seconds < 0)
            return Error("trace needs NAME, FROM and TO from 0 to 1, and SECONDS");
        GameObject* go = SceneQuery::FindActive(args[0]);
        if (!go) return Error("no active object named " + Quoted(args[0]));
        const auto* line = go->GetComponent<CentreLine>();
        if (!line) return Error(Quoted(args[0]) + " has no line to follow");
        const std::vector<Vector2> points = line->CentreLinePoints(201);
        auto at = [&](float t) {
            float i = t * 200;
            auto k = static_cast<std::size_t>(std::min(199.0f, std::floor(i)));
            return SceneQuery::WorldToScreen(Vector2::Lerp(points[k], points[k + 1], i - static_cast<float>(k)));
        };
        if (!held_) Press(at(*from));
        const int steps = std::max(1, FramesFor(*seconds));
        InputState& input = host_.engine().input();
        for (int i = 1; i <= steps; ++i) {
            pointer_ = at(*from + (*to - *from) * static_cast<float>(i) / steps);
            input.Queue({InputEvent::Kind::PointerMove, pointer_, 0, KeyCode::Escape});
            Frames(1);
        }
        return "ok";
    }
    if (command == "key") {
        auto key = args.size() == 1 ? KeyNamed(args[0]) : std::nullopt;
        if (!key) return Error("key needs escape, left, right, up or down");
        Key(*key);
        return "ok";
    }
    if (command == "text") {
        if (rest.empty()) return Error("text needs a name");
        GameObject* go = SceneQuery::FindActive(rest);
        if (!go) return Error("no active object named " + Quoted(rest));
        const Text* text = go->GetComponent<Text>();
        if (!text) text = go->GetComponentInChildren<Text>();
        if (!text) return Error(Quoted(rest) + " shows no text");
        return "ok " + text->text;
    }
    if (command == "active") {
        if (rest.empty()) return Error("active needs a name");
        return SceneQuery::FindActive(rest) ? "ok true" : "ok false";
    }
    if (command == "scene") return "ok " + SceneManager::activeSceneName();
    if (command == "load") {
        if (rest.empty()) return Error("load needs a scene name");
        if (!engine.registry().Has(rest)) return Error("no scene named " + Quoted(rest));
        SceneManager::LoadScene(rest);
        Frames(1);
        return "ok";
    }
    if (command == "pref") {
        if (rest.empty()) return Error("pref needs a key");
        const auto& values = engine.prefs().values();
        auto it = values.find(rest);
        if (it == values.end()) return "ok none";
        if (auto* i = std::get_if<int>(&it->second)) return "ok " + std::to_string(*i);
        if (auto* f = std::get_if<float>(&it->second)) return "ok " + FormatFloat(*f);
        return "ok " + std::get<std::string>(it->second);
    }
    if (command == "set-pref") {
        // A value that reads as a whole number is stored as one, anything else as text.
        auto space = rest.find_first_of(" \t");
        if (rest.empty() || space == std::string::npos) return Error("set-pref needs KEY VALUE");
        std::string key = rest.substr(0, space), value = TrimText(rest.substr(space));
        if (auto i = ParseInt(value))
            engine.prefs().SetInt(key, *i);
        else
            engine.prefs().SetString(key, value);
        return "ok";
    }
    if (command == "shot") {
        if (rest.empty()) return Error("shot needs a file name");
        std::string why;
        if (!host_.SaveScreenshot(rest, why)) return Error("no screenshot: " + why);
        return "ok " + rest;
    }
    if (command == "quit") {
        quit_ = true;
        return "ok";
    }
    return Error("unknown command " + Quoted(command));
}

void ScriptRunner::Run(std::istream& in, std::ostream& out) {
    for (std::string line; !quit_ && !host_.engine().quitRequested() && std::getline(in, line);) {
        std::string answer = Execute(line);
        if (!answer.empty()) out << answer << std::endl;
    }
    if (!quit_ && host_.engine().quitRequested()) out << kAppQuitLine << std::endl;
}

}  // namespace engine
