#pragma once
#include "engine/core/Event.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/interaction/Goods.h"

class Food;
class FoodTitle;

using OnFoodRebuild = eng::Event<Food*>;
using OnFoodDisAble = eng::Event<eng::Transform*>;

// An edible item: a doll's mouth eats it; dropped onto another food it combines into a dish or
// is sliced with it; a tap slices it; eaten or thrown away, it comes back with the foods it was
// made from.
class Food : public Goods {
public:
    eng::Ref<eng::Transform> hand_Tf;  // the doll hand reaching for it while held
    eng::Color startColor = eng::Color::White();
    bool needRotate = false;  // turns over on a grill
    bool canClickCut = true;
    OnFoodRebuild onFoodRebuild;
    // The pose it takes in a doll's left hand (rotation negated in the right hand); zero: none.
    eng::Vector3 rotate{0, 0, 0};
    eng::Vector3 movetotate{0, 0, 0};

    FoodTitle* foodTitle();

    void Start() override;
    void OnEnable() override;
    void OnTouchDrag() override;
    void SetCanDrag(bool canDrag) override;
    void MouseUp() override;
    void ToHitAllVessel() override;
    void RebuildAndInVessel() override;
    void RebuildReset() override;

    virtual void ToHitVesselOnDrag();
    virtual bool ComplateFood();
    virtual bool ClickCutFood();
    // Called by the mouth that takes the food, at once.
    virtual void EatFoodCall(Vessel* target);

    static void Reflect(eng::FieldTable<Food>& t);

protected:
    // Lets the receptor holding the item count it out, when it still holds it.
    void LeaveParentVessel();

private:
    void FindFoodInfo();
    void TakeHandPose();
    void CountInIfUntaken();

    eng::Ref<FoodTitle> foodTitle_;
};
