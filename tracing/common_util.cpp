// Shared tracing helpers.
#include "tracing/common_util.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <locale>
#include <sstream>

#include "core/root.h"
#include "engine/audio/audio_source.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/ui/rect_transform.h"

// Stateless helpers for the tracing screens: child and tag lookups, one-shot sounds, colour text,
// number conversions and rectangle edits. Colours go out through ColorToStringRGBA and come back
// through ParseRGBA, so the two must agree on the comma-separated format. DataManager stores
// progress with these colour, star and flag conversions, which makes their results part of the
// saved data. Helpers that take an object pointer accept null.
engine::GameObject* CommonUtil::FindChildByTag(const engine::GameObject* theParent, const std::string& childTag) {
    if (!theParent || childTag.empty()) return nullptr;
    // An object marked for destruction can still be in its parent's list, so a match also has to
    // be one that is staying.
    for (auto& child : theParent->children())
        if (child->tag == childTag && !child->destroyPending()) return child.get();
    return nullptr;
}

// Applies the same filter as FindChildByTag but gathers every match, in child order. No match
// gives an empty vector, not an error.
std::vector<engine::GameObject*> CommonUtil::FindChildrenByTag(const engine::GameObject* theParent,
                                                               const std::string& childTag) {
    std::vector<engine::GameObject*> out;
    if (!theParent || childTag.empty()) return out;
    for (auto& child : theParent->children())
        if (child->tag == childTag && !child->destroyPending()) out.push_back(child.get());
    return out;
}

std::vector<engine::GameObject*> CommonUtil::FindSceneObjectsOfTag(const std::string& tag) {
    auto found = engine::GameObject::FindGameObjectsWithTag(tag);
    // The sort is stable, so objects with identical names keep the order in which the tag search
    // returned them.
    std::stable_sort(found.begin(), found.end(),
                     [](auto* a, auto* b) { return CompareSceneObjects(a, b) < 0; });
    return found;
}

// Negative puts the first object ahead, positive puts it behind. A null compares lower than a real
// object on either side. Digits are compared as characters, so "Shape10" comes before "Shape2".
int CommonUtil::CompareSceneObjects(const engine::GameObject* first, const engine::GameObject* second) {
    if (!second) return 1;
    if (!first) return -1;
    const std::string& a = first->name;
    const std::string& b = second->name;
    // Letters first regardless of case, then lower case before upper case.
    auto fold = [](unsigned char c) { return std::tolower(c); };
    // Over the shared length only a difference beyond case decides. The cast to unsigned char
    // matters because tolower is undefined for negative char values.
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        int ca = fold(static_cast<unsigned char>(a[i])), cb = fold(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    // Length is settled before case, so "Ab" precedes "abc" whatever the capitals.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // Reached only when the names match apart from case. The first position that differs decides:
    // "aB" comes before "Ab".
    for (std::size_t i = 0; i < n; ++i) {
        bool la = std::islower(static_cast<unsigned char>(a[i])), lb = std::islower(static_cast<unsigned char>(b[i]));
        if (la != lb) return la ? -1 : 1;
    }
    return 0;
}

engine::AudioSource* CommonUtil::PlayOneShotClipAt(const engine::AudioClipPtr& audioClip, engine::Vector3 postion,
                                                   float volume) {
    // All refusals come before the object is created, so a silent call leaves nothing in the
    // scene.
    if (volume == 0 || !audioClip) return nullptr;
    // The parent's effects switch silences the tracing screen's sounds too.
    if (const Root* root = Root::instance(); root && !root->effectsOn) return nullptr;
    auto& go = engine::GameObject::Create("one shot audio");
    go.transform().SetPosition(postion);
    auto& source = go.AddComponent<engine::AudioSource>();
    source.clip = audioClip;
    source.volume = volume;
    source.loop = false;
    source.Play();
    // The object is scheduled to go after the clip's length, so a caller must not keep the
    // returned channel beyond that.
    engine::Destroy(go, audioClip->length());
    return &source;
}

// Cuts one field per pass and gives up at the first bad one, so no partly filled colour gets out.
// An empty field, as in "1,,0,1", fails at the number read.
std::optional<engine::Color> CommonUtil::ParseRGBA(const std::string& rgba) {
    float parts[4];
    std::size_t begin = 0;
    for (int i = 0; i < 4; ++i) {
        if (begin > rgba.size()) return std::nullopt;
        std::size_t end = rgba.find(',', begin);
        std::string part = rgba.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        std::istringstream in(part);
        in.imbue(std::locale::classic());
        float value = 0;
        in >> value;
        if (in.fail() || !std::isfinite(value)) return std::nullopt;
        in >> std::ws;
        // Only trailing blanks may follow a number: "0.5 " passes, "0.5 z" does not. The test is
        // eof, not fail, because skipping blanks at the end of the text can itself set the fail
        // bit.
        if (!in.eof()) return std::nullopt;
        parts[i] = value;
        // After the last field begin moves one past the end, which the check at the top of the
        // loop catches. "1,0,0" has size 5, so begin becomes 6 and the fourth pass returns
        // nothing.
        begin = end == std::string::npos ? rgba.size() + 1 : end + 1;
    }
    return engine::Color{parts[0], parts[1], parts[2], parts[3]};
}

engine::Color CommonUtil::StringRGBAToColor(const std::string& rgba) {
    if (rgba.empty()) return engine::Color::clear();
    if (auto color = ParseRGBA(rgba)) return *color;
    engine::Debug::LogWarning("CommonUtil: colour text '" + rgba + "' does not have four numbers; using white");
    return engine::Color::white();
}

std::string CommonUtil::ColorToStringRGBA(engine::Color color) {
    std::ostringstream out;
    // A locale with a decimal comma would split one number into two fields when the text is read
    // back.
    out.imbue(std::locale::classic());
    out.precision(7);
    out << color.r << ',' << color.g << ',' << color.b << ',' << color.a;
    return out.str();
}

engine::Rect CommonUtil::RectToScreenSpace(const engine::RectTransform& rect) {
    engine::Vector3 position = rect.position();
    engine::Vector3 scale = rect.lossyScale();
    engine::Rect local = rect.rect();
    // Flips y: on a screen 1080 high, world y 200 becomes 880.
    return {position.x, static_cast<float>(engine::Engine::current().screenHeight()) - position.y,
            local.width * scale.x, local.height * scale.y};
}

// Pads to two digits: 7 gives "07", 12 stays "12".
std::string CommonUtil::IntToString(int value) {
    std::string digits = std::to_string(value);
    return value < 10 ? "0" + digits : digits;
}

// Switches direct children only; the target's own active flag is untouched.
void CommonUtil::EnableChildern(engine::GameObject* target) {
    if (!target) return;
    for (auto& child : target->children()) child->SetActive(true);
}

void CommonUtil::DisableChildern(engine::GameObject* target) {
    if (!target) return;
    for (auto& child : target->children()) child->SetActive(false);
}

int CommonUtil::ShapeStarsNumberEnumToIntNumber(StarsNumber starsNumber) {
    switch (starsNumber) {
        case StarsNumber::ZERO: return 0;
        case StarsNumber::ONE: return 1;
        case StarsNumber::TWO: return 2;
        case StarsNumber::THREE: return 3;
    }
    // Reached only by a value outside the enumerators. IntNumberToShapeStarsNumberEnum turns this
    // -1 back into ZERO.
    return -1;
}

StarsNumber CommonUtil::IntNumberToShapeStarsNumberEnum(int starsNumber) {
    switch (starsNumber) {
        case 1: return StarsNumber::ONE;
        case 2: return StarsNumber::TWO;
        case 3: return StarsNumber::THREE;
        default: return StarsNumber::ZERO;
    }
}

// Resizes around the pivot by sharing the change between the two corners. Widening 100 to 140 with
// pivot x 0.25 moves the left offset by -10 and the right by +30. The old size must be read before
// either offset changes.
void CommonUtil::SetSize(engine::RectTransform* trans, engine::Vector2 newSize) {
    if (!trans) return;
    engine::Vector2 old = trans->rect().size();
    engine::Vector2 delta = newSize - old;
    engine::Vector2 pivot = trans->pivot;
    trans->set_offsetMin(trans->offsetMin() - engine::Vector2{delta.x * pivot.x, delta.y * pivot.y});
    trans->set_offsetMax(trans->offsetMax() + engine::Vector2{delta.x * (1 - pivot.x), delta.y * (1 - pivot.y)});
}

// Copies placement, not size; of localPosition only z is assigned.
void CommonUtil::CopyRect(const engine::RectTransform* first, engine::RectTransform* second) {
    if (!first || !second) return;
    second->anchoredPosition = first->anchoredPosition;
    second->localPosition.z = first->localPosition.z;
    second->anchorMax = first->anchorMax;
    second->anchorMin = first->anchorMin;
    second->pivot = first->pivot;
}

engine::Color CommonUtil::GetRandomColor() {
    auto channel = [] { return static_cast<float>(engine::Random::Range(0, 255)) / 255.0f; };
    float r = channel(), g = channel(), b = channel();
    return {r, g, b, 1};
}

// The empty case returns early to avoid dividing by zero. Points (0,0), (3,0) and (0,6) give
// (1,2).
engine::Vector2 CommonUtil::GetCentroid(const std::vector<engine::Vector2>& points) {
    if (points.empty()) return {};
    engine::Vector2 sum;
    for (auto p : points) sum += p;
    return sum / static_cast<float>(points.size());
}
