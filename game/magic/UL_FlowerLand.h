#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/kit/Aut_FlowerLand.h"

// A plot of the lab: like a flower-bed patch, but the kettle sows it, and the kind that grows is
// drawn at random when it is sown.
class UL_FlowerLand : public Aut_FlowerLand {
public:
    void CreatFlower(FlowerStates nextStates) override;

    static void Reflect(eng::FieldTable<UL_FlowerLand>& t);
};
