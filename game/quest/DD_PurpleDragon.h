#pragma once
#include "engine/anim/Armature.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineHandle.h"
#include "game/interaction/MyCollButton.h"
#include "game/interaction/Vessel.h"
#include "game/kit/HintBubble.h"

class DD_FishTreasureBox;
class Goods;

// The small purple dragon of the den that asks for a dragon coin. Given one, it takes the coin,
// rides the big wooden dragon while that one fishes a treasure box up, and jumps back; while the
// treasure waits in the box it asks for nothing. A tap makes it jump; a tap on its coin place makes
// it guard the place.
class DD_PurpleDragon : public MyCollButton {
public:
    ENG_NESTED_ENUM(AnimStates, int, none, askCoin, protectedCoin, jump, doJob)

    static constexpr float kFadeSeconds = 0.2f;
    // The fade of the busy idle when the job starts (the animation runtime's usual one).
    static constexpr float kJobFadeSeconds = 0.3f;
    static constexpr int kJumpPasses = 2;
    static constexpr float kCoinHop = 0.8f;
    static constexpr float kHopUp = 0.5f;
    static constexpr float kCoinFadeSeconds = 1;
    // Where it sits to guard its coin place, local to its parent.
    static constexpr eng::Vector3 kGuardLPos{-0.032f, 0.751f, 0};
    static constexpr float kGuardSeconds = 0.3f;
    static constexpr float kGuardBackSeconds = 0.5f;

    eng::Ref<eng::Transform> coinPlace;
    eng::Ref<eng::Transform> coinPlacePar;
    eng::Ref<Vessel> coinPlaceVessel;
    eng::Ref<eng::Armature> woodDragonUAC;
    eng::Ref<DD_FishTreasureBox> treasureBox;

    AnimStates nowAnimState = AnimStates::none;
    bool isGetTreasure = true;  // no treasure is out
    eng::Event<> onFishedTreasure;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void MouseClick();
    void ProtectCoin();
    // Opens the coin place only while the dragon is idle and no treasure is out; closes it otherwise.
    void SetCoinPlaceVesselCanUse(bool canUse);
    void ShowHint(float delay) { bubble_.ShowHint(delay); }
    void HideHint() { bubble_.HideHint(); }
    const HintBubble& bubble() const { return bubble_; }
    eng::Armature* anim() const { return UAC.get(); }
    const eng::Vector3& startLPos() const { return startLPos_; }

    // Puts t on the bone's point in the scene, at the armature object's depth.
    static void PutOnBone(eng::Transform* t, const eng::Armature& armature, const eng::Bone& bone);

    static void Reflect(eng::FieldTable<DD_PurpleDragon>& t);

private:
    void Fish(Goods* coin);
    void TreasureTaken();
    void OwnAnimationDone(const std::string& name);
    void WoodAnimationDone(const std::string& name);
    // Back to idle after a show: the place opens again and, with no treasure out, the bubble asks.
    void BackToIdle();
    void PlayIdle();
    eng::Vector3 BonePoint(const char* bone) const;

    eng::Routine DoJob(eng::Ref<Goods> coin);
    eng::Routine FishStuff();
    eng::Routine MoveFollowBone(eng::Ref<eng::Armature> armature, std::string bone, eng::Ref<eng::Transform> t);
    void TakeCoin(Goods* coin);
    void JumpOntoWoodDragon(const eng::Vector3& p);
    void JumpBack(const eng::Vector3& p);
    void ThrowCoinAway(eng::Ref<Goods> coin);

    eng::Ref<eng::Armature> UAC;
    eng::Vector3 startLPos_{0, 0, 0};
    HintBubble bubble_;
};
