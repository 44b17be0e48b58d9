#pragma once
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/interaction/CharaVessel.h"

// A doll's hand ("LArm" or "RArm"): it holds one toy in the toy's own pose under its pose object
// and raises the arm while it holds.
class CharaHandVessel : public CharaVessel {
public:
    bool canHold = true;
    // The hand holds an item; the doll's swing leaves a holding arm alone.
    bool isHold = false;
    eng::Tween handStuffParent_ScaleTween;

    CharaHandVessel();

    eng::Transform* HitPointTf() override;
    // The pose object, kept under the hand just in front of "HitArmPoint" (made when missing).
    eng::Transform* HandStuffParent();
    const std::string& HandName() const;

    bool CanInVessel(Goods* item) override;
    // Given to the nearer of the doll's two hands.
    void PutInVessel(Goods* item) override;
    // This hand when it is strictly nearer to p than its sibling arm, else the sibling (this hand
    // when it has none).
    CharaHandVessel* NearerArm(const eng::Vector3& p);
    void InVessel(Goods* item, float inHandScale, bool isInit);
    using Vessel::InVessel;
    // Items reach a hand only through PutInVessel.
    void InVessel(Goods*, const eng::Vector3&) override {}
    Goods* PutInSth(Goods* item) override;
    void SetVesselCanUse(bool canUse) override;
    // Lets the held item go and re-drops it beside the doll.
    void SetEmpty();
    // Named "LArm" or "RArm": an arm that lifts to hold.
    bool IsArm() const;
    // An arm at rest that may hold lifts 15 degrees in 0.2 s.
    void RaiseArm();
    // A lifted arm that holds nothing sinks back to rest in 0.2 s (an item hovered away from it).
    void SinkArm();
    // Lifts when covered and this arm may hold, sinks when not covered.
    bool HoverToHold(bool covered) override;
    void TakeOnArm(Goods* item, const eng::Vector3& from) override;

    void Start() override;

    static void Reflect(eng::FieldTable<CharaHandVessel>& t);

private:
    float SideSign() const { return HandName() == "LArm" ? -1.0f : 1.0f; }
    float ArmAngle() const;
    bool DollArmMayHold() const;
    void TakePose(Goods* item, float inHandScale);
    void PushAside(Goods* pushed);
    Goods* OldestHeld(const Goods* except) const;

    eng::Ref<eng::Transform> hitArmPoint_;
    eng::Ref<eng::Transform> handStuffParent_;
    // The hover's lift or sink; one at a time, so a hover polled every frame does not stack them.
    eng::Tween armTween_;
    bool sinking_ = false;
};
