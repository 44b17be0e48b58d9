#pragma once
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace eng {

ENG_ENUM(ParticleSystemSimulationSpace, int, Local, World, Custom)
ENG_ENUM(ParticleSystemShapeType, int, Circle, Cone, Box)

// A burst of particles emitted at a time into the loop.
struct ParticleBurst {
    float time = 0;
    int count = 10;
    static void Reflect(FieldTable<ParticleBurst>& t);
};

// One live particle. Position and velocity are in the simulation space.
struct Particle {
    Vector3 position{0, 0, 0};
    Vector3 velocity{0, 0, 0};
    float startLifetime = 1;
    float remainingLifetime = 1;
    float startSize = 1;
    Color startColor = Color::White();
    float rotation = 0;
};

// Emits small sprites (a soft square when no sprite is set) and moves them each frame. The
// render module steps every registered system in its frame, in game time.
class ParticleSystem : public Renderer {
public:
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::White();
    float gravityModifier = 0;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    Ref<Transform> customSimulationSpace;
    int maxParticles = 1000;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    ParticleSystemShapeType shape = ParticleSystemShapeType::Cone;
    float shapeRadius = 1;
    float shapeAngle = 25;
    Vector3 shapeBoxSize{1, 1, 1};
    std::shared_ptr<Sprite> sprite;

    void Play();
    void Stop(bool clear = false);
    void Pause() { playing_ = false; }
    void Clear() { particles_.clear(); }
    // Advances t seconds (used by the module each frame; tests may call it).
    void Simulate(float t);
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    bool isEmitting() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }
    // Copies up to out.size() live particles; returns how many.
    int GetParticles(std::vector<Particle>& out) const;
    void SetParticles(const std::vector<Particle>& in, int count);

    Bounds bounds() const override;
    static void Reflect(FieldTable<ParticleSystem>& t);

    bool drawVisible() const override { return !particles_.empty(); }
    void Draw(DrawContext& ctx) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDetached() override;

private:
    void SpawnOne();
    void EmitOverTime(float from, float to, float dt);
    Matrix4x4 SimulationToWorld() const;
    std::vector<Particle> particles_;
    bool playing_ = false;
    float time_ = 0;
    float emitCarry_ = 0;
};

}  // namespace eng
