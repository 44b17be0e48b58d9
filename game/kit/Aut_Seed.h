#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/kit/Aut_FlowerTool.h"
#include "game/kit/FlowerStates.h"

// A seed bag: held over an empty patch it sows its kind. Over a patch that already has a plant it
// only changes the kind the patch's later stages will take.
class Aut_Seed : public Aut_FlowerTool {
public:
    FlowerType flowerType = FlowerType::aa;

    static void Reflect(eng::FieldTable<Aut_Seed>& t);

protected:
    void OnReport(eng::BoxCollider* hit) override;
};
