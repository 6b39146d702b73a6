// The hint hand moves at an even speed along the stroke, with a pause at each end.
#include "tracing/letter_hint.h"

#include <algorithm>

#include "engine/anim/animation_clip.h"

namespace app {

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::Keyframe;
using engine::Vector2;

constexpr float kHandSpeed = 520;  // canvas units a second
// The hand stays switched off for kHidden seconds at the end of each round, so the jump back to
// the start isn't seen.
constexpr float kRestAtStart = 0.4f, kRestAtEnd = 0.45f, kHidden = 0.3f;

AnimationClip HintClip(const HintStroke& stroke, const std::string& hand) {
    AnimationClip clip;
    clip.loop = true;
    std::vector<Keyframe> xs, ys;
    float length = 0;
    for (std::size_t i = 1; i < stroke.points.size(); ++i)
        length += Vector2::Distance(stroke.points[i - 1], stroke.points[i]);
    // The clamp holds for strokes shorter than 312 or longer than 1248 units: 100 units would take
    // 0.19 s and gets 0.6 s, while a very long stroke is walked faster than kHandSpeed.
    float travel = stroke.dot ? 0.5f : std::clamp(length / kHandSpeed, 0.6f, 2.4f);
    float t = kRestAtStart, walked = 0;
    // This key and the loop's first one, at kRestAtStart, hold the same point, which keeps the
    // hand still before it sets off.
    if (!stroke.points.empty()) {
        xs.push_back({0, stroke.points[0].x});
        ys.push_back({0, stroke.points[0].y});
    }
    for (std::size_t i = 0; i < stroke.points.size(); ++i) {
        if (i > 0) walked += Vector2::Distance(stroke.points[i - 1], stroke.points[i]);
        // Time follows the distance walked, not the point index, so unevenly spaced points still
        // give an even speed. With length 1040 and travel 2, a point 260 units along gets 0.4 +
        // 0.5 = 0.9 s. A zero length would divide by zero, so its keys all fall at kRestAtStart.
        t = kRestAtStart + (length > 0 ? travel * walked / length : 0);
        xs.push_back({t, stroke.points[i].x});
        ys.push_back({t, stroke.points[i].y});
    }
    float end = kRestAtStart + travel + kRestAtEnd;
    clip.Track(hand, AnimatedProperty::AnchoredX, std::move(xs))
        .Track(hand, AnimatedProperty::AnchoredY, std::move(ys))
        .Active(hand, {{0, 1}, {end, 0}});
    if (stroke.dot) clip.Scale(hand, {{0, {1, 1, 1}}, {0.45f, {0.85f, 0.85f, 1}}, {0.7f, {1, 1, 1}}});
    // For a 1040 unit stroke the hand goes off at 2.85 s and the clip repeats at 3.15 s.
    clip.length = end + kHidden;
    return clip;
}

}  // namespace

std::shared_ptr<engine::AnimatorController> LetterAnimator(const std::string& letterName,
                                                           const std::vector<HintStroke>& strokes,
                                                           const std::string& handPath) {
    auto c = std::make_shared<engine::AnimatorController>();
    AnimationClip idle;
    // Back at rest the letter is at its size, also when the bounce was cut short by a replay.
    idle.Active(handPath, {{0, 0}}).Scale("", {{0, {1, 1, 1}}});
    c->AddState("Idle", std::move(idle));
    AnimationClip done;
    done.Active(handPath, {{0, 0}})
        .Scale("", {{0, {1, 1, 1}}, {0.18f, {1.08f, 1.08f, 1}}, {0.36f, {0.97f, 0.97f, 1}}, {0.5f, {1, 1, 1}}});
    c->AddState("Completed", std::move(done));
    // One slot each serves as trigger and bool: firing turns it on, and it stays on until set false.
    c->AddBool(letterName);
    c->AddBool("Completed");
    for (const HintStroke& s : strokes) {
        c->AddState("Hint " + s.parameter, HintClip(s, handPath));
        c->AddBool(s.parameter);
    }
    // Starting from any state lets completion cut into a hint that is still playing.
    c->AddAnyStateTransition("Completed").When("Completed");
    c->AddTransition("Completed", "Idle").When("Completed", false);
    for (const HintStroke& s : strokes) {
        // Both parameters are needed to enter a hint, but leaving depends on the stroke's alone:
        // clearing the letter parameter doesn't stop a running hint. Going from one hint to
        // another passes through Idle.
        c->AddTransition("Idle", "Hint " + s.parameter).When(s.parameter).When(letterName);
        c->AddTransition("Hint " + s.parameter, "Idle").When(s.parameter, false);
    }
    return c;
}

std::shared_ptr<engine::AnimatorController> MarkerAnimator(bool hasLabel, bool hiddenWhenOff) {
    auto c = std::make_shared<engine::AnimatorController>();
    AnimationClip off;
    const float rest = hiddenWhenOff ? 0.0f : 1.0f;
    off.Scale("", {{0, {rest, rest, 1}}});
    // Both states set the label's alpha, so each undoes what the other left.
    if (hasLabel) off.Alpha("Label", {{0, 0.3f}});
    AnimationClip on;
    on.loop = true;
    // The pulse begins and ends at scale 1, so the loop repeats without a jump.
    on.Scale("", {{0, {1, 1, 1}}, {0.45f, {1.18f, 1.18f, 1}}, {0.9f, {1, 1, 1}}});
    if (hasLabel) on.Alpha("Label", {{0, 1}});
    c->AddState("Off", std::move(off));
    c->AddState("On", std::move(on));
    c->AddBool("Select");
    c->AddTransition("Off", "On").When("Select");
    c->AddTransition("On", "Off").When("Select", false);
    return c;
}

}  // namespace app
