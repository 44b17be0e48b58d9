#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTableFwd.h"
#include "game/interaction/ICharaVesselPar.h"

// A figure that is no doll but can still wear and hold: it only indexes the body-part receptors
// below it, at any depth (a doll indexes its direct children only). Its parts make no faces.
class RenModel : public eng::Behaviour, public ICharaVesselPar {
public:
    // Filled on the first read, in hierarchy order; the same map from then on.
    CharaVesselDic& ChildCharaVesselDic() override;
    eng::Transform* This_Tran() override { return transform(); }

    static void Reflect(eng::FieldTable<RenModel>&) {}

private:
    CharaVesselDic _childCharaVesselDic;
};
