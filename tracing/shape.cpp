// A letter: current stroke, markers and the tracing-hand hint.
#include "tracing/shape.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"

// Works out the current stroke from the strokes' completed flags and steers the hint animator to
// it. No index is stored: each hint method asks GetCurrentPathIndex afresh and does nothing when
// it returns -1. The constructor exposes EnableTracingHand by name because Start schedules it
// through Invoke.
Shape::Shape() {
    Expose("EnableTracingHand", [this] { EnableTracingHand(); });
}

void Shape::Start() {
    if (paths.empty()) return;
    Invoke("EnableTracingHand", 0.2f);
    ShowPathNumbers(0);
}

int Shape::GetCurrentPathIndex() const {
    for (std::size_t i = 0; i < paths.size(); ++i)
        if (paths[i] && !paths[i]->completed) return static_cast<int>(i);
    return -1;
}

bool Shape::IsCurrentPath(const TracingPackage::Path* path) const {
    if (!path) return false;
    std::size_t index = 0;
    for (std::size_t i = 0; i < paths.size(); ++i)
        if (paths[i].get() == path) {
            index = i;
            break;
        }
    // Only the earlier strokes count, not the stroke's own flag: with stroke 0 done and stroke 1
    // open, stroke 1 passes and stroke 2 fails.
    for (std::size_t i = 0; i < index; ++i)
        if (paths[i] && !paths[i]->completed) return false;
    return true;
}

void Shape::ShowPathNumbers(int index) {
    for (std::size_t i = 0; i < paths.size(); ++i)
        if (paths[i]) paths[i]->SetNumbersStatus(static_cast<int>(i) == index);
}

std::string Shape::GetTitle() const {
    const std::string& name = gameObject().name;
    // "A-Besar" gives "A"; a name without a dash comes back whole.
    return name.substr(0, name.find('-'));
}

std::string Shape::HintParameter(const TracingPackage::Path& path) const {
    std::string name = path.gameObject().name;
    const std::string title = GetTitle();
    // The search resumes behind the inserted title, so a title that itself contains "Path" cannot
    // make this loop endless. "Path-1-2" with the title "A" gives "A-1-2".
    for (std::size_t at = name.find("Path"); at != std::string::npos; at = name.find("Path", at + title.size()))
        name.replace(at, 4, title);
    return name;
}

void Shape::EnableTracingHand() {
    int i = GetCurrentPathIndex();
    if (i < 0 || !hints) return;
    auto* animator = GetComponent<engine::Animator>();
    if (!animator) return;
    animator->SetTrigger(gameObject().name);
    animator->SetTrigger(HintParameter(*paths[static_cast<std::size_t>(i)]));
}

void Shape::RestartTracingHand() {
    const int i = GetCurrentPathIndex();
    auto* animator = GetComponent<engine::Animator>();
    if (i < 0 || !hints || !animator) return;
    EnableTracingHand();
    animator->Play("Hint " + HintParameter(*paths[static_cast<std::size_t>(i)]));
}

void Shape::DisableTracingHand() {
    // Call this before the stroke is marked completed; afterwards the index has moved on and the
    // parameter addressed is the next stroke's.
    int i = GetCurrentPathIndex();
    if (i < 0) return;
    if (auto* animator = GetComponent<engine::Animator>())
        animator->SetBool(HintParameter(*paths[static_cast<std::size_t>(i)]), false);
}
