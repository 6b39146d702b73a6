// AnimationClip: sampling keyframed tracks and collecting the events passed.
#include "engine/anim/animation_clip.h"

#include <algorithm>

namespace engine {

// Builds keyframed clips and samples them one float at a time. The builders split vector and
// colour keys into one track per component and pass them through Track, which puts the keys in
// time order. Evaluate searches by that order and duration reads the last key as the latest, so
// keys pushed into a track by hand must be sorted too. Events are kept in time order as well.
float AnimationTrack::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The returns above leave time between the first and last key, so next is neither begin nor
    // end and next - 1 is valid. With keys at 0, 1 and 2, time 1 gives next = 2 and prev = 1.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    auto prev = next - 1;
    if (IsStepped(property)) return prev->value;
    float span = next->time - prev->time;
    // Keys (1, 10) and (3, 20) at time 1.5 give f = 0.25 and the value 12.5.
    float f = span > 0 ? (time - prev->time) / span : 1.0f;
    return Mathf::LerpUnclamped(prev->value, next->value, f);
}

float AnimationClip::duration() const {
    // A length of 0 counts as set; just a negative one is worked out from keys and events.
    if (length >= 0) return length;
    float end = 0;
    for (auto& t : tracks)
        if (!t.keys.empty()) end = std::max(end, t.keys.back().time);
    for (auto& e : events) end = std::max(end, e.time);
    return end;
}

AnimationClip& AnimationClip::Track(const std::string& path, AnimatedProperty property, std::vector<Keyframe> keys) {
    // The stable sort keeps keys of equal time as given, so (1, 0) followed by (1, 5) between
    // other keys makes a jump to 5 at time 1.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    tracks.push_back({path, property, std::move(keys)});
    return *this;
}

namespace {
template <typename V, typename Get>
std::vector<Keyframe> Channel(const std::vector<std::pair<float, V>>& keys, Get get) {
    std::vector<Keyframe> out;
    out.reserve(keys.size());
    for (auto& [t, v] : keys) out.push_back({t, get(v)});
    return out;
}
}  // namespace

// Writes the three axes, so a move along x still holds y and z at their keyed values.
AnimationClip& AnimationClip::Position(const std::string& path, const std::vector<std::pair<float, Vector3>>& keys) {
    Track(path, AnimatedProperty::PositionX, Channel(keys, [](Vector3 v) { return v.x; }));
    Track(path, AnimatedProperty::PositionY, Channel(keys, [](Vector3 v) { return v.y; }));
    return Track(path, AnimatedProperty::PositionZ, Channel(keys, [](Vector3 v) { return v.z; }));
}

AnimationClip& AnimationClip::Anchored(const std::string& path, const std::vector<std::pair<float, Vector2>>& keys) {
    Track(path, AnimatedProperty::AnchoredX, Channel(keys, [](Vector2 v) { return v.x; }));
    return Track(path, AnimatedProperty::AnchoredY, Channel(keys, [](Vector2 v) { return v.y; }));
}

AnimationClip& AnimationClip::Scale(const std::string& path, const std::vector<std::pair<float, Vector3>>& keys) {
    Track(path, AnimatedProperty::ScaleX, Channel(keys, [](Vector3 v) { return v.x; }));
    Track(path, AnimatedProperty::ScaleY, Channel(keys, [](Vector3 v) { return v.y; }));
    return Track(path, AnimatedProperty::ScaleZ, Channel(keys, [](Vector3 v) { return v.z; }));
}

// Angles blend as plain numbers: 350 to 10 turns back through 180, while 350 to 370 goes on
// forward.
AnimationClip& AnimationClip::Rotation(const std::string& path, std::vector<Keyframe> keys) {
    return Track(path, AnimatedProperty::RotationZ, std::move(keys));
}

AnimationClip& AnimationClip::Colour(const std::string& path, const std::vector<std::pair<float, Color>>& keys) {
    Track(path, AnimatedProperty::ColorR, Channel(keys, [](Color c) { return c.r; }));
    Track(path, AnimatedProperty::ColorG, Channel(keys, [](Color c) { return c.g; }));
    Track(path, AnimatedProperty::ColorB, Channel(keys, [](Color c) { return c.b; }));
    return Track(path, AnimatedProperty::ColorA, Channel(keys, [](Color c) { return c.a; }));
}

// Shares ColorA with Colour; with both on one path, the track added later is applied last.
AnimationClip& AnimationClip::Alpha(const std::string& path, std::vector<Keyframe> keys) {
    return Track(path, AnimatedProperty::ColorA, std::move(keys));
}

AnimationClip& AnimationClip::GroupAlpha(const std::string& path, std::vector<Keyframe> keys) {
    return Track(path, AnimatedProperty::CanvasGroupAlpha, std::move(keys));
}

AnimationClip& AnimationClip::Active(const std::string& path, std::vector<Keyframe> keys) {
    return Track(path, AnimatedProperty::Active, std::move(keys));
}

AnimationClip& AnimationClip::AddEvent(float time, const std::string& method, std::any arg) {
    events.push_back({time, method, std::move(arg)});
    // Sorted again after each addition; events of equal time keep the order they were added in.
    std::stable_sort(events.begin(), events.end(), [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    return *this;
}

}  // namespace engine
