/*
 * Drives a particle system and a line renderer through the world's steps and compares counts,
 * positions and bounds with values worked out by hand. The particle cases share one short,
 * non-looping setup, started either by activation or by explicit Emit calls. The line cases check
 * how the same points are placed in world space and in the owner's space.
 */
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine/render/RenderFixture.h"

namespace rendertest {
namespace {

class ParticleSystemTest : public RenderTest {
protected:
    eng::ParticleSystem* Make(bool playOnAwake) {
        auto* go = eng::GameObject::Create("Fx");
        // The object stays inactive while the fields are set, so that playOnAwake acts on the
        // finished settings when SetActive(true) comes, not on the defaults.
        go->SetActive(false);
        auto* ps = go->AddComponent<eng::ParticleSystem>();
        ps->playOnAwake = playOnAwake;
        ps->rateOverTime = 10;
        ps->startLifetime = 10;
        ps->duration = 1;
        ps->loop = false;
        // Each burst is a time in seconds and a count: 5 at the start, 3 at half a second.
        ps->bursts = {{0, 5}, {0.5f, 3}};
        go->SetActive(true);
        return ps;
    }
};

TEST_F(ParticleSystemTest, EmitsByRateAndBurstsAndStopsAfterItsDuration) {
    auto* ps = Make(true);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 5) << "the burst at 0 comes with Play";
    for (int i = 0; i < 30; ++i) world.Step();  // 0.5 s
    // First burst 5, second burst 3, and 10 a second for 0.5 s gives 5 more.
    EXPECT_EQ(ps->particleCount(), 5 + 3 + 5);
    for (int i = 0; i < 60; ++i) world.Step();
    EXPECT_FALSE(ps->isPlaying());
    // By now 1.5 s have passed, but emission ended at 1 s, so the rate gave 10. Nothing has died
    // yet, as particles live 10 s.
    EXPECT_EQ(ps->particleCount(), 5 + 3 + 10);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, LiveParticlesReadWriteAndDieAtTheirLifetime) {
    auto* ps = Make(false);
    EXPECT_FALSE(ps->isPlaying());
    ps->Emit(3);
    std::vector<eng::Particle> live(10);
    ASSERT_EQ(ps->GetParticles(live), 3);
    // About 6 steps at 60 a second. The 11 steps below outlast it, while the other two particles
    // keep nearly 10 s.
    live[0].remainingLifetime = 0.1f;
    live[0].startColor = {1, 0, 0, 1};
    ps->SetParticles(live, 3);
    world.Step();
    ps->GetParticles(live);
    EXPECT_EQ(live[0].startColor, eng::Color(1, 0, 0, 1));
    for (int i = 0; i < 10; ++i) world.Step();
    EXPECT_EQ(ps->particleCount(), 2);
    world.Step();
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"Fx"}));
}

TEST_F(ParticleSystemTest, GravityPullsParticlesDown) {
    auto* ps = Make(false);
    // With no starting speed, the velocity after 1 s comes from gravity alone.
    ps->startSpeed = 0;
    ps->gravityModifier = 1;
    ps->simulationSpace = eng::ParticleSystemSimulationSpace::World;
    ps->Emit(1);
    ps->Simulate(1);
    std::vector<eng::Particle> live(1);
    ps->GetParticles(live);
    EXPECT_NEAR(live[0].velocity.y, -9.81f, 1e-3);
    // The bound fits a single 1 s step that updates the velocity before moving, a fall of 9.81;
    // many small steps would give only about 4.9.
    EXPECT_LT(live[0].position.y, -9);
}

TEST_F(ParticleSystemTest, InstantiateKeepsTheParticleSprite) {
    auto* ps = Make(false);
    ps->sprite = Box("Source", 0, 0, 0, eng::Color::White())->sprite();
    auto* copy = eng::Instantiate(ps->gameObject())->GetComponent<eng::ParticleSystem>();
    EXPECT_EQ(copy->sprite, ps->sprite);
}

class LineRendererTest : public RenderTest {};

TEST_F(LineRendererTest, BoundsFollowPointsInWorldOrLocalSpace) {
    auto* go = eng::GameObject::Create("Line");
    go->transform()->set_position({10, 0, 0});
    auto* line = go->AddComponent<eng::LineRenderer>();
    line->startWidth = line->endWidth = 0.2f;
    line->SetPositions({{0, 0, 0}, {2, 1, 0}});
    // World space ignores the owner's x of 10: the centre is (0 + 2) / 2. The size is the 2 units
    // between the points plus the 0.2 width.
    EXPECT_NEAR(line->bounds().center.x, 1, 1e-4);
    EXPECT_NEAR(line->bounds().size.x, 2.2f, 1e-4);
    line->useWorldSpace = false;
    // The same points now count from the owner, so the centre moves to 10 + 1.
    EXPECT_NEAR(line->bounds().center.x, 11, 1e-4);
    // The count grows first, so that index 2 exists when it is set.
    line->set_positionCount(3);
    line->SetPosition(2, {4, 0, 0});
    EXPECT_EQ(line->GetPosition(2), eng::Vector3(4, 0, 0));
    world.Step();
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"Line"}));
}

}  // namespace
}  // namespace rendertest
