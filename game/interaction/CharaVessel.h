#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "game/interaction/Vessel.h"

// Base of the doll's body-part receptors (hand, mouth, head, back, body). The ordinary drop ray
// never chooses one (it refuses every item); the placement engine reaches them through their
// owner (ICharaVesselPar) and, when CanInVessel passes, calls PutInVessel. Each part lists itself
// by title in DontDestory::AllCharaVesselDic, which the drag-time hover tests walk.
class CharaVessel : public Vessel {
public:
    bool canHitVessel = true;

    bool CanInVessel(Goods*) override { return false; }
    // Only the switch: the 2D collider is left as it is.
    void SetVesselCanUse(bool canUse) override { canHitVessel = canUse; }
    // The point tested against carried items.
    virtual eng::Transform* HitPointTf() { return transform(); }
    virtual void PutInVessel(Goods*) {}
    // A carried item hovers over this part (covered) or not. A part that holds (a hand) lifts to
    // take it and answers true, or sinks when the item is away; other parts let the hover pass.
    virtual bool HoverToHold(bool /*covered*/) { return false; }
    // An item dropped onto this part's arm; a hand passes it to the nearer of the doll's hands.
    virtual void TakeOnArm(Goods* /*item*/, const eng::Vector3& /*from*/) {}

    // The point's x and y lie inside the item's touch box.
    static bool PointInItem(Goods* item, const eng::Vector3& point);

    void Awake() override;

    // The live parts of that title, dead ones dropped; the hover tests sort it in place.
    static std::vector<eng::Ref<CharaVessel>>& Registered(_MyTitleEnum title);

    static void Reflect(eng::FieldTable<CharaVessel>& t);
};
