#pragma once
#include <optional>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Ease.h"
#include "game/interaction/InVesselXType.h"
#include "game/interaction/InVesselZBaseType.h"
#include "game/interaction/SetFull.h"
#include "game/interaction/VantorEvent.h"
#include "game/interaction/_MyTitleEnum.h"

// A receptor's descriptor: what kind of place it is, how much it holds, the outline of its landing
// surface, how items land, what it does when full and how it sets depth. Alone, a plain title tag.
class MyTitle : public eng::MonoBehaviour {
public:
    _MyTitleEnum Mytitle = _MyTitleEnum::rock;
    int maxCount = -1;  // -1 unlimited
    int itemCount = 0;
    int pointCount = 0;
    // nullopt: placed without motion; OutBounce: a fall or a hop; any other: a 0.2 s move.
    std::optional<eng::Ease> putInEase = eng::Ease::OutBounce;
    SetFull howDoWenSetFull = SetFull::toOtherBox;
    eng::Vector3 endPos{0, 0, 0};
    bool ObjInVessel = true;
    bool limitWidth = false;
    bool limitHeight = false;
    bool onlyInclude = false;
    InVesselZBaseType zBaseType = InVesselZBaseType::baseThisZ;
    InVesselXType getXType = InVesselXType::limitInVessel;
    bool canOverride = true;
    VantorEvent_Goods onChildAdded;
    VantorEvent_Goods onChildRemoved;
    VantorEvent_Tf onVesselFull;
    VantorEvent_Goods onGoodsRebuildInVessel;

    static void Reflect(eng::FieldTable<MyTitle>& t);
};
