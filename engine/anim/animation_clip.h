// AnimationClip: keyframed tracks of properties and named clip events.
#pragma once
#include <any>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animated_property.h"
#include "engine/core/math.h"

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
};

// One property of one object over time. `path` names the target below the animator's object
// ("Panel/Star" walks down by names); empty is the animator's own object.
struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::PositionX;
    std::vector<Keyframe> keys;  // in time order

    // Linear between keys (stepped for the active flag), held before the first and after the last.
    float Evaluate(float time) const;
};

// A method called by name on the animator's object when the clip passes `time`.
struct ClipEvent {
    float time = 0;
    std::string method;
    std::any arg;
};

struct AnimationClip {
    std::string name;
    bool loop = false;
    float length = -1;  // below 0: up to the last key or event
    std::vector<AnimationTrack> tracks;
    std::vector<ClipEvent> events;

    float duration() const;

    // Authoring helpers; each returns the clip so calls chain. Keys are (time, value) pairs.
    AnimationClip& Track(const std::string& path, AnimatedProperty property, std::vector<Keyframe> keys);
    AnimationClip& Position(const std::string& path, const std::vector<std::pair<float, Vector3>>& keys);
    AnimationClip& Anchored(const std::string& path, const std::vector<std::pair<float, Vector2>>& keys);
    AnimationClip& Scale(const std::string& path, const std::vector<std::pair<float, Vector3>>& keys);
    AnimationClip& Rotation(const std::string& path, std::vector<Keyframe> keys);
    AnimationClip& Colour(const std::string& path, const std::vector<std::pair<float, Color>>& keys);
    AnimationClip& Alpha(const std::string& path, std::vector<Keyframe> keys);
    AnimationClip& GroupAlpha(const std::string& path, std::vector<Keyframe> keys);
    AnimationClip& Active(const std::string& path, std::vector<Keyframe> keys);
    AnimationClip& AddEvent(float time, const std::string& method, std::any arg = {});
};

}  // namespace engine
