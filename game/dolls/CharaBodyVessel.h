#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "game/interaction/CharaVessel.h"

// A doll's body: takes nothing itself; its switch is the doll's dressing slot's switch.
class CharaBodyVessel : public CharaVessel {
public:
    CharaBodyVessel();
    eng::Transform* HitPointTf() override;
    void SetVesselCanUse(bool canUse) override;

    static void Reflect(eng::FieldTable<CharaBodyVessel>& t);

private:
    eng::Ref<eng::Transform> hitBodyPoint_;
};
