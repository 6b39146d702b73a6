// CornerBalloon: its hit test on the picture, the pop and the way back.
#include "menus/corner_balloon.h"

#include <algorithm>

#include "core/root.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/event_system.h"

// Pops the balloon on a press and grows it back to the scale it had at Start, which must be saved
// before the first pop. Update filters the presses, Covers does the hit test in world units, and
// the coroutine runs the pop and the return. popped_ ties them together: while it is set, Update
// ignores presses.
void CornerBalloon::Start() { restScale_ = transform().localScale; }

bool CornerBalloon::Covers(engine::Vector2 screen) const {
    const auto* picture = GetComponent<engine::SpriteRenderer>();
    engine::Camera* camera = engine::Camera::main();
    if (!picture || !picture->sprite || !camera) return false;
    const engine::Sprite& sprite = *picture->sprite;
    const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    const engine::Vector3 at = transform().position();
    const engine::Vector3 scale = transform().localScale;
    const float width = sprite.width / sprite.pixelsPerUnit * scale.x;
    const float height = sprite.height / sprite.pixelsPerUnit * scale.y;
    // The pivot is a fraction of the size: at x = 3 with width 2 and pivot 0.5, the picture spans
    // 2 to 4.
    const float left = at.x - sprite.pivot.x * width, bottom = at.y - sprite.pivot.y * height;
    return world.x >= left && world.x <= left + width && world.y >= bottom && world.y <= bottom + height;
}

void CornerBalloon::Update() {
    if (popped_ || !engine::Input::GetMouseButtonDown(0)) return;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    if (engine::EventSystem::current().IsPointerOverGameObject()) return;
    if (!Covers({pointer.x, pointer.y})) return;
    StartCoroutine(PopAndComeBack());
}

engine::Routine CornerBalloon::PopAndComeBack() {
    // Stays set until the balloon is full size again, so a press during the wait or the growth
    // cannot start a second coroutine that fights over the scale.
    popped_ = true;
    if (Root* root = Root::instance()) root->playSfx("korek");
    transform().localScale = {0, 0, restScale_.z};
    co_await engine::WaitForSeconds(backAfter);
    for (float grown = 0; grown < kGrowSeconds;) {
        co_await engine::NextFrame{};
        grown += engine::Time::deltaTime();
        // The cap makes the last step land exactly on the rest scale: 0.5 s grown out of 0.4 s
        // would otherwise give 1.25 times the size.
        const float t = std::min(1.0f, grown / kGrowSeconds);
        transform().localScale = {restScale_.x * t, restScale_.y * t, restScale_.z};
    }
    popped_ = false;
}
