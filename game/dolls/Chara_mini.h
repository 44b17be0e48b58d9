/*
 * Declares a figure that is at once a draggable Goods and an owner of several vessels. The
 * overrides route dragging to the mini member, while ChildCharaVesselDic gives others the vessels
 * by title.
 */
#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "game/interaction/ICharaVesselPar.h"
#include "game/dolls/IHaveMultVessel.h"
#include "game/dolls/MiniPlayItem.h"
#include "game/interaction/Goods.h"

// A miniature figure of a mini-play zone; its mouth eats miniature food.
class Chara_mini : public Goods, public ICharaVesselPar, public IHaveMultVessel {
public:
    MiniPlayItem mini;

    Chara_mini();
    CharaVesselDic& ChildCharaVesselDic() override;
    eng::Transform* This_Tran() override { return transform(); }

    void InitAll() override;
    void MouseDown() override;
    void SetPosition(const eng::Vector3& posW) override;
    void DropInGroundLine(const eng::Vector2& p) override;

    static void Reflect(eng::FieldTable<Chara_mini>& t);

private:
    // Filled by the first ChildCharaVesselDic call that finds a vessel.
    CharaVesselDic childCharaVesselDic_;
};
