// ParticleSystem: emitting, moving and drawing a burst of particles.
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/draw_list_builder.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

namespace {
// One burst is a handful of sparkles; a huge count is a mistake, not an effect.
constexpr int kMaxParticles = 10000;
}  // namespace

void ParticleSystem::Play() { Emit(burstCount); }

void ParticleSystem::Emit(int count) {
    if (count < 0 || count > kMaxParticles) {
        Debug::LogWarning("ParticleSystem on '" + gameObject().name + "': burst of " + std::to_string(count) +
                          " particles clamped");
        count = std::clamp(count, 0, kMaxParticles);
    }
    // The cap covers live particles too: with 9990 in the air, a burst of 20 adds 10.
    count = std::min(count, kMaxParticles - particleCount());
    Vector2 origin = transform().position();
    // A negative lifetime counts as zero; such a particle goes at the next Simulate with a
    // positive step.
    float life = startLifetime > 0 ? startLifetime : 0.0f;
    // Sorted so that a minimum set above the maximum still gives a proper range.
    float lo = std::min(startSpeedMin, startSpeedMax), hi = std::max(startSpeedMin, startSpeedMax);
    for (int i = 0; i < count; ++i) {
        // Each particle draws its angle first and its speed second. Swapping the two, or adding a
        // draw between them, changes what a seeded run produces.
        float angle = Random::Range(0.0f, 360.0f) * Mathf::Deg2Rad;
        float speed = Random::Range(lo, hi);
        particles_.push_back({origin, Vector2{std::cos(angle), std::sin(angle)} * speed, 0.0f, life});
    }
}

void ParticleSystem::Stop() { particles_.clear(); }

void ParticleSystem::Simulate(float dt) {
    // A zero step changes nothing, so particles hang still while scaled time is stopped, unless
    // useUnscaledTime is set.
    if (dt <= 0) return;
    for (auto& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so gravity acts within the same step: from rest with
        // gravity 10 and a step of 0.1, velocity becomes -1 and the particle drops 0.1.
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::AppendDrawCommands(std::vector<DrawCommand>& out) const {
    if (particles_.empty()) return;
    DrawCommand cmd;
    cmd.sortingOrder = sortingOrder;
    cmd.source = gameObject().name;
    Vector2 uvMin{0, 0}, uvMax{1, 1};
    if (sprite) {
        cmd.texture = sprite->texture;
        SpriteUV(*sprite, uvMin, uvMax);
    }
    cmd.triangles.reserve(particles_.size() * 6);
    for (auto& p : particles_) {
        // A particle with zero lifetime can be drawn before its first step; it takes its end size
        // and colour instead of dividing by zero.
        float t = p.lifetime > 0 ? p.age / p.lifetime : 1.0f;
        // Halved because the quad spans -half to +half: 0.3 shrinking to 0 is 0.15 wide at
        // mid-life, so half is 0.075. A negative size is held at zero, which keeps the quad from
        // turning inside out.
        float half = std::max(0.0f, Mathf::Lerp(startSize, endSize, t)) * 0.5f;
        // Positions are already in world units, so the object's own matrix is left out.
        Affine2D at = Affine2D::TRS(Vector3(p.position), 0, Vector3::one());
        AppendQuad(cmd.triangles, at, {-half, -half}, {half, half}, uvMin, uvMax, Color::Lerp(startColor, endColor, t));
    }
    out.push_back(std::move(cmd));
}

void ParticleSystem::OnEnable() {
    Ref<ParticleSystem> self(this);
    contributor_ = Engine::current().service<DrawListBuilder>().AddContributor([self](std::vector<DrawCommand>& out) {
        if (self) self->AppendDrawCommands(out);
    });
    // Particles in the air move every frame.
    dueSource_ = Engine::current().AddDueSource([self] { return self && self->isPlaying() ? 0.0 : Engine::kNothingDue; });
    // Runs on each enable, not just the first; OnDisable has emptied the list, so the effect
    // starts afresh.
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Engine::current().service<DrawListBuilder>().RemoveContributor(contributor_);
    contributor_ = 0;
    Engine::current().RemoveSystem(dueSource_);
    dueSource_ = 0;
    particles_.clear();
}

void ParticleSystem::Update() { Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

}  // namespace engine
