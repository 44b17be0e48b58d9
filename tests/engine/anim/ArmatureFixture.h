#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/Armature.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

// A world over tests/fixtures/anim with the TestRig armature on one object. Its rig: "arm" one unit
// right of "root", "hand" one unit further along the arm; "wave" turns the arm 0 -> 90 degrees over
// one second (once, a "mid" event at 0.5 s), "walk" moves the root one unit right every 0.5 s
// (endless), "blink" swaps the body's display at 0.5 s and fades it out (three passes), "pose"
// holds arm 45 and hand 30 degrees.
class ArmatureFixture : public ::testing::Test {
protected:
    ArmatureFixture() : world(eng::WorldSettings{PLAYHOUSE_FIXTURES_DIR "/anim"}) {
        eng::RegisterAnimComponents(eng::ComponentRegistry::Instance());
        object = eng::GameObject::Create("rig");
        armature = object->AddComponent<eng::Armature>();
        armature->set_armatureName("Armatures/TestRig");
        armature->onEvent.Add([this](const eng::AnimationEvent& e) {
            events.push_back(e.animationName + ":" + e.type + (e.name.empty() ? "" : ":" + e.name));
        });
    }

    // Advances in steps of `step` seconds (exact in binary, so pass ends land on a step); returns the seconds taken until `event` was raised
    // (or -1 if it never was within `limit`).
    float SecondsUntil(const std::string& event, float limit = 5, float step = 0.0625f) {
        float elapsed = 0;
        while (elapsed < limit + 1e-4f) {
            armature->AdvanceTime(step);
            elapsed += step;
            if (Count(event) > 0) return elapsed;
        }
        return -1;
    }
    void Advance(float seconds, float step = 0.0625f) {
        for (float t = 0; t < seconds - 1e-4f; t += step) armature->AdvanceTime(step);
    }
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
    float ArmRotation() { return armature->GetBone("arm")->localRotation; }

    eng::World world;
    eng::GameObject* object = nullptr;
    eng::Armature* armature = nullptr;
    std::vector<std::string> events;
};
