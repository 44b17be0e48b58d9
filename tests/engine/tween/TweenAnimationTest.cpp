/*
 * Drives a TweenAnimation component through a stepped World and checks the transform it animates.
 * Its settings come from JSON, read field by field through the component registry, or from direct
 * assignment. Either way they have to be in place before the first step, which starts the
 * component and builds its tween.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenComponents.h"

namespace {

// Four steps make one second, and a quarter is exact in binary, so positions can be compared for
// equality.
constexpr float kStep = 0.25f;

// Reads fields the way the scene loader does, keeping the errors.
class Reader : public eng::FieldReadContext {
public:
    std::vector<std::string> errors;
    void Error(std::string_view m) override { errors.emplace_back(m); }
    // Object references are dropped, as the fields read in these tests name no other object.
    void DeferReference(std::string_view, std::function<void(eng::GameObject*)>) override {}
};

class TweenAnimationTest : public ::testing::Test {
protected:
    eng::World world;
    eng::GameObject* go = eng::GameObject::Create("door");
    eng::TweenAnimation* anim = go->AddComponent<eng::TweenAnimation>();

    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.Step(kStep);
    }
    float x() const { return go->transform()->localPosition().x; }

    void Load(const eng::Json& fields) {
        eng::ComponentRegistry registry;
        eng::RegisterTweenComponents(registry);
        const eng::TypeInfo* info = registry.Find("TweenAnimation");
        // A failed ASSERT returns from Load only; the calling test carries on.
        ASSERT_NE(info, nullptr);
        Reader reader;
        for (const auto& [key, value] : fields.items()) EXPECT_TRUE(info->ReadField(*anim, key, value, reader)) << key;
        EXPECT_TRUE(reader.errors.empty()) << testing::PrintToString(reader.errors);
    }
};

TEST_F(TweenAnimationTest, PlaysTheTweenItsDataDefines) {
    Load({{"animationType", "LocalMove"}, {"endValue", {4, 0, 0}}, {"duration", 1}, {"ease", "Linear"},
          {"loops", 2}, {"loopType", "Yoyo"}, {"delay", 0.25}});
    int completions = 0;
    anim->onComplete.Add([&] { ++completions; });
    Steps(1 + 2);  // Start and the delay, then half the first pass
    EXPECT_FLOAT_EQ(x(), 2);
    // Nine steps are 2.25 seconds: the delay of 0.25 and two passes of one second. The second Yoyo
    // pass runs back to 0, and the finished tween is then killed.
    Steps(6);
    EXPECT_FLOAT_EQ(x(), 0);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(anim->tween().IsActive());
}

TEST_F(TweenAnimationTest, UnknownNamesInTheDataAreErrors) {
    eng::ComponentRegistry registry;
    eng::RegisterTweenComponents(registry);
    Reader reader;
    registry.Find("TweenAnimation")->ReadField(*anim, "ease", "OutWobble", reader);
    registry.Find("TweenAnimation")->ReadField(*anim, "animationType", "Spin", reader);
    EXPECT_EQ(reader.errors.size(), 2u);
    // A name that is not known must leave the field at its default.
    EXPECT_EQ(anim->ease, eng::kDefaultEase);
}

TEST_F(TweenAnimationTest, CodePlaysPausesReversesAndRestartsIt) {
    anim->endValue = {4, 0, 0};
    anim->animationType = eng::TweenAnimationType::LocalMove;
    anim->ease = eng::Ease::Linear;
    anim->autoPlay = false;
    // Keeps the tween after it completes, so that it can still be restarted below.
    anim->autoKill = false;
    Steps(4);
    EXPECT_EQ(x(), 0);
    anim->DOPlay();
    Steps(2);
    EXPECT_EQ(x(), 2);
    anim->DOPause();
    Steps(2);
    EXPECT_EQ(x(), 2);
    // Runs back from where it was paused: one step takes x from 2 to 1, and three steps forward
    // then take it to 4.
    anim->DOPlayBackwards();
    Steps(1);
    EXPECT_EQ(x(), 1);
    anim->DOPlayForward();
    Steps(3);
    EXPECT_EQ(x(), 4);
    EXPECT_TRUE(anim->tween().IsComplete());
    anim->DORestart();
    // Restarting writes the start value at once, without waiting for a step.
    EXPECT_EQ(x(), 0);
    Steps(1);
    EXPECT_EQ(x(), 1);
}

TEST_F(TweenAnimationTest, AFromTweenJumpsToItsValueAtStart) {
    go->transform()->set_localScale({1, 1, 1});
    anim->animationType = eng::TweenAnimationType::Scale;
    anim->endValue = {0, 0, 0};
    anim->isFrom = true;
    anim->ease = eng::Ease::Linear;
    Steps(1);
    // The scale jumps to 0 and runs back to the 1 it had before. The first step both starts the
    // tween and advances it by a quarter.
    EXPECT_EQ(go->transform()->localScale(), eng::Vector3(0.25f));
    Steps(3);
    EXPECT_EQ(go->transform()->localScale(), eng::Vector3(1));
}

TEST_F(TweenAnimationTest, DestroyingItKillsItsTween) {
    anim->endValue = {4, 0, 0};
    Steps(1);
    // Copies the handle, because the component that holds it is about to be destroyed.
    eng::Tween t = anim->tween();
    EXPECT_TRUE(t.IsActive());
    world.DestroyImmediate(anim);
    EXPECT_FALSE(t.IsActive());
}

}  // namespace
