// The script commands that ask about the scene's objects.
#include "engine/core/centre_line.h"
#include "engine/core/game_object.h"
#include "engine/platform/script/scene_query.h"
#include "engine/platform/script/script_handlers.h"
#include "engine/platform/script/script_words.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine::script_handlers {

using namespace script_words;

namespace {

// Most points a path answer gives.
constexpr int kMaxPathPoints = 10000;

// The picture the first image or sprite in the active part of the subtree shows, or null.
SpritePtr FirstPicture(GameObject& root) {
    SpritePtr found;
    root.ForEachInTree(
        [&](GameObject& go) {
            // The callback cannot end the walk, so once a picture is found the remaining objects
            // are passed over. That keeps the first one in tree order.
            if (found) return;
            for (const auto& owned : go.components()) {
                Component* c = owned.get();
                // A disabled component does not count, and one without a sprite lets the search go
                // on.
                if (!c->isEnabled()) continue;
                if (auto* image = dynamic_cast<Image*>(c); image && image->sprite) found = image->sprite;
                if (auto* sr = dynamic_cast<SpriteRenderer*>(c); sr && sr->sprite) found = sr->sprite;
                if (found) return;
            }
        },
        false);
    return found;
}

}  // namespace

// Leaves `error` untouched on success. On null it tells a missing object from an object that has
// no line, and callers return it as their whole reply.
const CentreLine* LineNamed(const std::string& name, std::string& error) {
    GameObject* go = SceneQuery::FindActive(name);
    const CentreLine* line = go ? go->GetComponent<CentreLine>() : nullptr;
    if (!go) error = NoObjectNamed(name);
    else if (!line) error = Error(Quoted(name) + " has no line to follow");
    return line;
}

std::string Text(ScriptCall& c) {
    // The class needs its namespace, since plain Text is this handler. The object's own text wins
    // over one in its children.
    const engine::Text* text = c.object->GetComponent<engine::Text>();
    if (!text) text = c.object->GetComponentInChildren<engine::Text>();
    if (!text) return Error(Quoted(c.rest) + " shows no text");
    return "ok " + text->text;
}

// Looks the name up itself, so its table entry must not set ofObject: Dispatch would then answer a
// missing object with an error instead of "ok false".
std::string Active(ScriptCall& c) { return SceneQuery::FindActive(c.rest) ? "ok true" : "ok false"; }

std::string Where(ScriptCall& c) { return "ok " + CanvasText(SceneQuery::ScreenCentre(*c.object)); }

std::string Children(ScriptCall& c) {
    std::string names;
    // Every name brings its own leading blank, so an object without children answers a plain "ok".
    for (const auto& child : c.object->children()) names += " " + Word(child->name);
    return "ok" + names;
}

std::string Rect(ScriptCall& c) {
    auto area = SceneQuery::TouchAreaOf(*c.object);
    // An area without width or height is answered like no area at all.
    if (!area || area->hit.width <= 0 || area->hit.height <= 0) return Error(Quoted(c.rest) + " takes no press");
    // Four numbers: the centre's X and Y, then width and height.
    return "ok " + CanvasText(area->hit.center()) + " " + CanvasText(area->hit.size());
}

std::string Path(ScriptCall& c) {
    auto count = Int(c.words[1]);
    // The limit keeps one reply from growing without bound; 1 and 10000 themselves are allowed.
    if (!count || *count < 1 || *count > kMaxPathPoints) return c.Wrong();
    std::string error;
    const CentreLine* line = LineNamed(c.words[0], error);
    if (!line) return error;
    std::string answer = "ok";
    // Two numbers a point, so a count of 3 answers six numbers after "ok".
    for (Vector2 p : line->CentreLinePoints(*count)) answer += " " + CanvasText(SceneQuery::WorldToScreen(p));
    return answer;
}

std::string Sprite(ScriptCall& c) {
    SpritePtr picture = FirstPicture(*c.object);
    if (!picture) return Error(Quoted(c.rest) + " shows no picture");
    return "ok " + picture->name;
}

}  // namespace engine::script_handlers
