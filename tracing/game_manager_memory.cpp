// The tracing engine's letter written from memory: what it shows and says.
#include "core/root.h"
#include "engine/audio/audio_source.h"
#include "engine/core/find.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/ui/image.h"
#include "tracing/audio_sources.h"
#include "tracing/game_manager.h"
#include "tracing/shape.h"
#include "tracing/stroke_body.h"

// Needs `shape` set, and runs once per letter: the radii are multiplied in place, so a second call
// would widen them to 2.25 times.
void GameManager::ShowFromMemory() {
    // `Help` turns the hints back on for a stroke that keeps failing, and `EndHelp` turns them off
    // again while `memory_` is set.
    shape->hints = false;
    engine::GameObject& letter = shape->gameObject();
    if (engine::Transform* track = letter.transform().Find("Track"))
        for (const auto& part : track->gameObject().children()) {
            // The pale letter stays as a faint outline; its dotted centre line goes.
            if (part->name == "Dot") {
                part->SetActive(false);
            } else if (auto* image = part->GetComponent<engine::Image>()) {
                image->color.a = kMemoryOutline;
            }
        }
    HideMarkers();
    std::vector<engine::CircleCollider2D*> circles;
    for (StrokeBody* body : engine::FindObjectsOfType<StrokeBody>())
        if (auto* circle = body->gameObject().GetComponent<engine::CircleCollider2D>()) circles.push_back(circle);
    for (auto& stroke : shape->paths)
        if (engine::Transform* start = stroke ? stroke->transform().Find("Start") : nullptr)
            if (auto* ring = start->gameObject().GetComponent<engine::CircleCollider2D>()) circles.push_back(ring);
    // Help multiplies on top of this: a radius of 40 becomes 60 here and 75 while helped, and
    // `EndHelp` puts back the 60.
    for (engine::CircleCollider2D* circle : circles) circle->radius *= kMemoryWidening;
    // The cached corridor width comes from the start ring's radius, so it has to be read again
    // after the widening.
    geometry_ = {};
}

void GameManager::HideMarkers() {
    if (!shape) return;
    for (std::size_t i = 0; i < shape->paths.size(); ++i) {
        engine::Transform* numbers = shape->paths[i] ? shape->paths[i]->transform().Find("Numbers") : nullptr;
        if (!numbers) continue;
        // Only the first stroke's ring stays active; its arrow and number go, as do all markers of
        // later strokes.
        for (const auto& marker : numbers->gameObject().children())
            if (i != 0 || marker->name != "StartRing") marker->SetActive(false);
    }
}

engine::Routine GameManager::SayMemoryPrompt() {
    co_await engine::WaitForSeconds{0.9f};
    Root* root = Root::instance();
    // Without a Root, or with any value but 2, `memoryPrompt` is chosen.
    const engine::AudioClipPtr& clip = root && root->noBahasa == 2 ? memoryPromptEnglish : memoryPrompt;
    AudioSources* audio = AudioSources::instance();
    engine::AudioSource* speech = audio ? audio->Channel(1) : nullptr;
    if (!clip || !speech) co_return;
    speech->Stop();
    speech->clip = clip;
    speech->Play();
}
