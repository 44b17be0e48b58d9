/*
 * Checks loading and unloading of scenes from the fixture files. A request only queues the work,
 * and world.Step() carries it out at the end of a frame, so the tests look at the state both
 * before and after a step. An asynchronous request also returns an operation whose progress and
 * isDone can be followed, and which can hold the activation back.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace eng;

namespace {

WorldSettings FixtureScenes() {
    WorldSettings s;
    // The two parts are joined as adjacent literals, so the macro has to expand to a string
    // literal.
    s.assetsDir = PLAYHOUSE_FIXTURES_DIR "/scenes";
    return s;
}

class SceneManagementTest : public ::testing::Test {
protected:
    World world{FixtureScenes()};
};

TEST_F(SceneManagementTest, SingleLoadTakesEffectAtTheEndOfTheFrameAndKeepsSurvivors) {
    GameObject* survivor = GameObject::Create("Survivor");
    DontDestroyOnLoad(survivor);
    Ref<GameObject> plain(GameObject::Create("Plain"));
    world.LoadScene("Alpha");
    EXPECT_FALSE(world.IsSceneLoaded("Alpha"));
    EXPECT_TRUE(plain);
    world.Step();
    EXPECT_TRUE(world.IsSceneLoaded("Alpha"));
    EXPECT_EQ(world.activeScene()->name(), "Alpha");
    EXPECT_FALSE(plain) << "objects of the replaced scene are destroyed";
    EXPECT_NE(GameObject::Find("Survivor"), nullptr);
    EXPECT_EQ(GameObject::Find("A2/A2child")->scene()->name(), "Alpha");
}

TEST_F(SceneManagementTest, AdditiveAsyncLoadWaitsAtNinetyPercentUntilAllowed) {
    world.LoadScene("Alpha");
    world.Step();
    auto op = world.LoadSceneAsync("Beta", LoadSceneMode::Additive);
    // Closed before the first step, since the load could otherwise activate during it.
    op->allowSceneActivation = false;
    for (int i = 0; i < 10; ++i) world.Step();
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_FALSE(world.IsSceneLoaded("Beta"));
    op->allowSceneActivation = true;
    world.Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(world.IsSceneLoaded("Beta"));
    EXPECT_EQ(world.activeScene()->name(), "Alpha") << "an additive load keeps the active scene";
    EXPECT_NE(GameObject::Find("B1"), nullptr);

    auto unload = world.UnloadSceneAsync("Alpha");
    world.Step();
    EXPECT_TRUE(unload->isDone);
    EXPECT_FALSE(world.IsSceneLoaded("Alpha"));
    EXPECT_EQ(GameObject::Find("A1"), nullptr);
    // The unloaded scene was the active one, so the role passes to the scene that is left.
    EXPECT_EQ(world.activeScene()->name(), "Beta");
}

TEST_F(SceneManagementTest, AMissingSceneFileLeavesTheSceneUnloaded) {
    world.LoadScene("Nowhere");
    world.Step();
    EXPECT_FALSE(world.IsSceneLoaded("Nowhere"));
    // A failed load must still leave the world with an active scene.
    EXPECT_NE(world.activeScene(), nullptr);
}

}  // namespace
