#pragma once
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Routine.h"
#include "game/interaction/MyTitle.h"

class Goods;

// The behaviour every receptor shares: accept or refuse an item, take it in as a child, push out
// the oldest item when over capacity, let an item go, the hover count-down, and masking.
// Held items are the receptor's last children, newest last.
class Vessel : public MyTitle {
public:
    VantorEvent_Goods onChildAddedFin;
    bool counting = false;
    float leftTime = 0;

    // Wires the masking to the child events; subclasses that override it call it first.
    void Start() override;
    // Switching a receptor off stops its hover count-down with it, so both ends forget the hover
    // (a lid left open would otherwise never hover again). Subclasses call these first.
    void OnEnable() override;
    void OnDisable() override;
    virtual void Check(eng::Transform* target, bool active);
    // Counts the item in and makes it a child; returns the item pushed out, or nullptr.
    virtual Goods* PutInSth(Goods* inGoods);
    virtual void GetOutVessel(Goods* outGoods);
    virtual bool CanInVessel(Goods* inGoods);
    virtual void InVessel(Goods* inGoods);
    virtual void InVessel(Goods* inGoods, const eng::Vector3& dropPos);
    virtual void InVessel_Rebuild(Goods* inGoods);
    virtual void OutGoodsMove(Goods* lastTfGoods);
    virtual void HowDoInVessel(Goods* inGoods, const eng::Vector3& dropPos);
    // The landing point in local space, without moving the item.
    virtual eng::Vector3 GetEndPosInVessel(Goods* inGoods, const eng::Vector3& dropPos);
    virtual void InHitSth_Drag() {}
    virtual void RemoveHitSth_Drag() {}
    virtual void SetVesselCanUse(bool canUse);

    eng::Collider2D* this_Coll();
    // A matching carried item is over the receptor: starts or extends the 0.5 s hover.
    void HitSth_Drag();

    static void Reflect(eng::FieldTable<Vessel>& t);

private:
    eng::Routine HitCountDown();
    void EndHover();
    bool UnderSpriteMask() const;
    void SendToEndPos(Goods* goods);

    eng::Ref<eng::Collider2D> coll_;
};
