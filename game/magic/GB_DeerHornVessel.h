#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/interaction/Vessel.h"

// The ground base's horn mount on a wall that hides an alcove. The deer horn brought from the tool
// bar opens it for good: once the horn has settled, what lies on the wall's step drops into the
// receptor below, the alcove is shown and the wall slides up out of sight.
class GB_DeerHornVessel : public Vessel {
public:
    static constexpr const char* kStepName = "stepVessel";
    static constexpr float kWallOpenLocalY = 3.87f;
    static constexpr float kWallDelay = 0.5f;
    static constexpr float kWallSeconds = 3;

    eng::Ref<eng::GameObject> deerHornObj;
    // Items that, while the horn is missing, settle into the receptor they start in.
    std::vector<eng::Ref<Goods>> foodList;
    eng::Ref<eng::Transform> forwardTf;
    eng::Ref<eng::Transform> backTf;
    eng::Ref<Vessel> downVessel;

    GB_DeerHornVessel();
    void Start() override;

    static void Reflect(eng::FieldTable<GB_DeerHornVessel>& t);

private:
    void Placed(Goods* horn);
    void Settled(Goods* horn);
    void StepItemsDown();
};
