// One update of an armature with 30 bones and 10 slots, every bone and slot animated.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

// Goes from a to b and back to a over one second, so the last key equals the first and the loop
// closes without a jump. The times fit an animation whose duration is 1; another duration needs
// other keys.
template <class V>
std::vector<eng::Keyframe<V>> Keys(V a, V b) {
    return {{0, a, false, eng::Ease::InOutQuad}, {0.5f, b, false, eng::Ease::Linear}, {1, a, false, eng::Ease::Linear}};
}

// Three chains of ten bones under one root-less fan; a slot on every third bone.
std::shared_ptr<eng::ArmatureData> MakeRig() {
    auto rig = std::make_shared<eng::ArmatureData>();
    rig->name = "bench";
    eng::AnimationData anim;
    anim.name = "loop";
    anim.duration = 1;
    anim.playTimes = 0;
    for (int i = 0; i < 30; ++i) {
        eng::BoneData bone;
        bone.name = "b" + std::to_string(i);
        // Bones 0, 10 and 20 get no parent, the others the bone before them: 9 hangs on 8, 10
        // starts a new chain. A parent thus has a lower index than its children.
        bone.parent = i % 10 == 0 ? -1 : i - 1;
        bone.position = {0.2f, 0};
        rig->bones.push_back(bone);
        eng::BoneTimeline tl;
        tl.bone = i;
        tl.translate = Keys(eng::Vector2(0, 0), eng::Vector2(0.1f, 0.05f));
        tl.rotate = Keys(0.0f, 20.0f);
        tl.scale = Keys(eng::Vector2(1, 1), eng::Vector2(1.1f, 0.9f));
        anim.boneTimelines.push_back(tl);
    }
    for (int i = 0; i < 10; ++i) {
        eng::SlotData slot;
        slot.name = "s" + std::to_string(i);
        // Slot 9 lands on bone 27, still inside the 30 bones; more than ten slots at this spacing
        // would point past the end.
        slot.bone = i * 3;
        slot.displays.push_back({"Bench/part" + std::to_string(i), {0.3f, 0.3f}, {0, 0}, 0});
        rig->slots.push_back(slot);
        eng::SlotTimeline tl;
        tl.slot = i;
        tl.color = Keys(eng::Color(1, 1, 1, 1), eng::Color(1, 0.5f, 0.5f, 0.8f));
        anim.slotTimelines.push_back(tl);
    }
    // These tables lead from a bone or slot index to the index of its timeline. They are plain
    // identities because the timelines were pushed in that same order.
    anim.boneTimelineOf.resize(30);
    for (int i = 0; i < 30; ++i) anim.boneTimelineOf[i] = i;
    anim.slotTimelineOf.resize(10);
    for (int i = 0; i < 10; ++i) anim.slotTimelineOf[i] = i;
    // Pushes a copy, so the timelines and both tables have to be complete by now.
    rig->animations.push_back(anim);
    rig->defaultAnimation = "loop";
    return rig;
}

// The rig is built and started outside the timed loop. Sixty passes of 1/60 s play the one-second
// animation through once, so the figure averages over the whole curve. The read of b29, the tip of
// the last chain, gives the updates a result that is used.
void ArmatureUpdate(benchmark::State& state) {
    eng::World world(eng::WorldSettings{PLAYHOUSE_FIXTURES_DIR "/anim"});
    eng::GameObject* go = eng::GameObject::Create("rig");
    auto* armature = go->AddComponent<eng::Armature>();
    armature->set_armatureData(MakeRig());
    armature->Play("loop");
    for (auto _ : state) armature->AdvanceTime(1.0f / 60);
    benchmark::DoNotOptimize(armature->GetBone("b29")->x());
}
BENCHMARK(ArmatureUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
