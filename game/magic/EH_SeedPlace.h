#pragma once
#include <string>

#include "engine/anim/Armature.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/time/Routine.h"
#include "game/interaction/Vessel.h"
#include "game/kit/HintBubble.h"
#include "game/magic/EH_CrystalKey.h"

// The patch of earth in the elves' hole that waits for the seed. Planted, the seed sinks in and
// grows for good through a sprout and a young plant into the grown plant, which holds the crystal
// key; a touch on the key hands it out. Its bubble shows the seed now and then until it is planted.
class EH_SeedPlace : public Vessel {
public:
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kSinkSeconds = 0.6f;
    static constexpr float kRestSeconds = 1;
    static constexpr float kSproutSeconds = 0.85f;
    static constexpr float kYoungSeconds = 1.04f;
    static constexpr int kEnableDelayFrames = 3;

    eng::Ref<eng::Armature> UAC_ya;
    eng::Ref<eng::Armature> UAC_miao1;
    eng::Ref<eng::Armature> UAC_miao2;
    eng::Ref<EH_CrystalKey> crystalKey;
    bool isUnlockSeed = false;
    eng::Ref<eng::Transform> hintBubble;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void HowDoInVessel(Goods* seed, const eng::Vector3& dropPos) override;
    void SeedGrow(Goods* seed);
    void ShowHint(float delay);
    void HideHint();

    static void Reflect(eng::FieldTable<EH_SeedPlace>& t);

private:
    static eng::Routine Grow(eng::Ref<EH_SeedPlace> self, eng::Ref<Goods> seed);
    void ListenForGrowth(const eng::Ref<eng::Armature>& plant);
    void PlantGrown(const eng::Armature* plant);
    void ShowGrownPlant();
    void AfterEnabled();

    HintBubble bubble_;
};
