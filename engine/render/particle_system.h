// ParticleSystem: a burst of particles thrown out from the object.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace engine {

// A burst of particles thrown out from the object's position in random directions (drawn from the
// engine's Random, so a seeded run repeats), each shrinking or growing and changing colour over its
// life. Particles live in world space: moving the object later does not drag them along.
class ParticleSystem : public Behaviour {
public:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0;
        float lifetime = 1;
    };

    int burstCount = 20;
    float startLifetime = 1;
    float startSpeedMin = 1, startSpeedMax = 3;  // world units per second
    float startSize = 0.3f, endSize = 0;         // world units
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0};
    float gravity = 0;  // world units per second squared, pulling down
    SpritePtr sprite;   // none: plain squares
    int sortingOrder = 0;
    bool playOnEnable = true;
    bool useUnscaledTime = false;

    // Throws a new burst (adding to any particles still alive).
    void Play();
    void Emit(int count);
    // Ends the effect and removes its particles.
    void Stop();
    bool isPlaying() const { return !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Moves and ages the particles; the engine calls it every frame.
    void Simulate(float dt);
    void AppendDrawCommands(std::vector<DrawCommand>& out) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::vector<Particle> particles_;
    std::uint64_t contributor_ = 0;
    std::uint64_t dueSource_ = 0;
};

}  // namespace engine
