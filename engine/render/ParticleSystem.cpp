/*
 * Emits particles by rate and by bursts, moves them and draws each as one quad. Particles are kept
 * in the simulation space, so SpawnOne converts from the emitter into it, while Draw and bounds
 * convert from it to world. Simulate first ages and moves the living particles, then advances
 * time_ and emits for the interval passed, so new particles start to move at the next step. The
 * system registers with the render module when enabled and is removed when disabled or detached.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldTable.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/DataMethods.h"
#include "engine/render/DrawContext.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteField.h"

namespace eng {

namespace {
constexpr float kGravity = 9.81f;
}

void ParticleBurst::Reflect(FieldTable<ParticleBurst>& t) {
    t.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
}

void ParticleSystem::Reflect(FieldTable<ParticleSystem>& t) {
    DataMethod(t, "Play", &ParticleSystem::Play);
    t.Inherit<Renderer>()
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("customSimulationSpace", &ParticleSystem::customSimulationSpace)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("shape", &ParticleSystem::shape)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("shapeAngle", &ParticleSystem::shapeAngle)
        .Field("shapeBoxSize", &ParticleSystem::shapeBoxSize)
        .Property<SpriteField>(
            "sprite", [](const ParticleSystem& p) { return SpriteField{p.sprite ? p.sprite->name() : "", p.sprite}; },
            [](ParticleSystem& p, const SpriteField& v) { p.sprite = v.sprite; });
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (RenderModule* m = RenderModule::Current()) m->AddParticleSystem(this);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    if (RenderModule* m = RenderModule::Current()) m->RemoveParticleSystem(this);
}

void ParticleSystem::OnDetached() {
    Renderer::OnDetached();
    if (RenderModule* m = RenderModule::Current()) m->RemoveParticleSystem(this);
}

void ParticleSystem::Play() {
    // Resuming while particles are still alive keeps the clock and the fractional carry; both
    // restart only when the system is stopped and empty.
    if (!playing_ && particles_.empty()) {
        time_ = 0;
        emitCarry_ = 0;
    }
    // EmitOverTime leaves out the start of its interval, so a burst at time 0 fires only if from
    // lies below 0. The dt of 0 adds nothing by rate.
    if (!playing_ && time_ == 0) EmitOverTime(-1, 0, 0);
    playing_ = true;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    time_ = 0;
    if (clear) particles_.clear();
}

Matrix4x4 ParticleSystem::SimulationToWorld() const {
    switch (simulationSpace) {
        case ParticleSystemSimulationSpace::World:
            return Matrix4x4(1.0f);
        case ParticleSystemSimulationSpace::Custom:
            // A custom space without a target falls back to world space.
            if (Transform* t = customSimulationSpace.get()) return t->localToWorldMatrix();
            return Matrix4x4(1.0f);
        case ParticleSystemSimulationSpace::Local:
            break;
    }
    return transform()->localToWorldMatrix();
}

void ParticleSystem::SpawnOne() {
    // At the cap new particles are dropped and no living one is replaced, so the rest of a large
    // burst is lost.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Vector3 pos{0, 0, 0}, dir{0, 0, 1};
    switch (shape) {
        case ParticleSystemShapeType::Circle: {
            // The square root spreads particles evenly over the area instead of crowding the
            // centre: a random value of 0.25 gives half the radius, which encloses a quarter of
            // the disc.
            const float a = Random::Range(0.0f, 6.2831853f), r = shapeRadius * std::sqrt(Random::value());
            dir = {std::cos(a), std::sin(a), 0};
            pos = dir * r;
            break;
        }
        case ParticleSystemShapeType::Cone: {
            const float a = Random::Range(0.0f, 6.2831853f), k = std::sqrt(Random::value());
            const Vector3 radial{std::cos(a), std::sin(a), 0};
            pos = radial * (shapeRadius * k);
            // Tilt grows with the same k as the distance from the axis. With the default radius 1
            // and angle 25, k = 0 goes straight along z, and k = 1 starts on the rim and leans
            // outwards by 25 degrees.
            const float tilt = shapeAngle * kDeg2Rad * k;
            dir = radial * std::sin(tilt) + Vector3(0, 0, std::cos(tilt));
            break;
        }
        // The box is centred on the emitter, and dir keeps its initial +z.
        case ParticleSystemShapeType::Box:
            pos = {Random::Range(-0.5f, 0.5f) * shapeBoxSize.x, Random::Range(-0.5f, 0.5f) * shapeBoxSize.y,
                   Random::Range(-0.5f, 0.5f) * shapeBoxSize.z};
            break;
    }
    Particle p;
    // Emitted from the system's own transform, expressed in the simulation space.
    const Matrix4x4 emitter = glm::inverse(SimulationToWorld()) * transform()->localToWorldMatrix();
    p.position = Vector3(emitter * Vector4(pos, 1));
    // With w = 0 the matrix's translation drops out, so the velocity is only rotated and scaled;
    // the position above needs w = 1.
    p.velocity = Vector3(emitter * Vector4(dir * startSpeed, 0));
    p.startLifetime = p.remainingLifetime = startLifetime;
    p.startSize = startSize;
    p.startColor = startColor;
    particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) SpawnOne();
}

void ParticleSystem::EmitOverTime(float from, float to, float dt) {
    for (const ParticleBurst& b : bursts)
        if (b.time > from && b.time <= to) Emit(b.count);
    // The fraction is carried over so that small steps still add up: at rate 10 and dt 0.016 each
    // call adds 0.16, the seventh reaches 1.12, emits one particle and keeps 0.12.
    emitCarry_ += rateOverTime * dt;
    const int n = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(n);
    Emit(n);
}

void ParticleSystem::Simulate(float t) {
    if (t <= 0) return;
    for (Particle& p : particles_) {
        p.remainingLifetime -= t;
        p.velocity.y -= kGravity * gravityModifier * t;
        p.position += p.velocity * t;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.remainingLifetime <= 0; }),
                     particles_.end());
    // Particles already out have been aged and moved above, so they live on after Stop or Pause;
    // only the clock and emission halt here.
    if (!playing_) return;
    const float from = time_;
    time_ += t;
    // The interval ends at duration, so a burst timed later than that does not fire.
    EmitOverTime(from, std::min(time_, duration), t);
    if (time_ >= duration) {
        if (loop) {
            // Keeps the overshoot: with duration 5, a time of 5.1 wraps to 0.1. The lower limit on
            // the divisor avoids the NaN that fmod gives for a duration of 0.
            time_ = std::fmod(time_, std::max(duration, 1e-3f));
            // Fires the bursts at the start of the new round, including those at time 0. The rate
            // was already counted for the whole step, hence dt 0.
            EmitOverTime(-1, time_, 0);
        } else {
            playing_ = false;
        }
    }
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    const size_t n = std::min(out.size(), particles_.size());
    // out is not resized, so elements past the returned count keep their old contents.
    std::copy_n(particles_.begin(), n, out.begin());
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(const std::vector<Particle>& in, int count) {
    // A negative count must become 0 before the cast, which would otherwise turn it into a huge
    // size. maxParticles is not applied here, but SpawnOne adds nothing until the number falls
    // below it.
    const size_t n = std::min(in.size(), static_cast<size_t>(std::max(count, 0)));
    particles_.assign(in.begin(), in.begin() + static_cast<long>(n));
}

Bounds ParticleSystem::bounds() const {
    const Matrix4x4 m = SimulationToWorld();
    if (particles_.empty()) return {transform()->position(), {0, 0, 0}};
    Bounds b(Vector3(m * Vector4(particles_[0].position, 1)), {0, 0, 0});
    for (const Particle& p : particles_) b.Encapsulate(Vector3(m * Vector4(p.position, 1)));
    return b;
}

void ParticleSystem::Draw(DrawContext& ctx) {
    const Matrix4x4 m = SimulationToWorld();
    const Texture* tex = sprite ? sprite->texture() : nullptr;
    const Vector2 uv0 = sprite ? sprite->uvMin() : Vector2(0, 0), uv1 = sprite ? sprite->uvMax() : Vector2(1, 1);
    DrawVertex v[4];
    for (const Particle& p : particles_) {
        const Vector3 c = Vector3(m * Vector4(p.position, 1));
        // The corner offsets are added after the transform, so quads stay aligned with the world x
        // and y axes and startSize is in world units, whatever the object's rotation or scale.
        const float h = p.startSize * 0.5f;
        v[0] = {c + Vector3(-h, -h, 0), p.startColor, {uv0.x, uv0.y}};
        v[1] = {c + Vector3(-h, h, 0), p.startColor, {uv0.x, uv1.y}};
        v[2] = {c + Vector3(h, h, 0), p.startColor, {uv1.x, uv1.y}};
        v[3] = {c + Vector3(h, -h, 0), p.startColor, {uv1.x, uv0.y}};
        ctx.DrawQuad(tex, v);
    }
}

}  // namespace eng
