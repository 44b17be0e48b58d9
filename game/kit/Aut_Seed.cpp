/*
 * Acts on the patch itself, not on a plant: it writes the kind first and then asks for seeding, so
 * the kind stays written even when the patch refuses.
 */
#include "game/kit/Aut_Seed.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/kit/Aut_FlowerLand.h"

void Aut_Seed::OnReport(eng::BoxCollider* hit) {
    auto* land = hit->gameObject()->GetComponent<Aut_FlowerLand>();
    if (!land) return;
    land->createFlowerType = flowerType;
    land->CreatFlower(FlowerStates::seeding);
}

void Aut_Seed::Reflect(eng::FieldTable<Aut_Seed>& t) {
    t.Inherit<Aut_FlowerTool>();
    t.Field("flowerType", &Aut_Seed::flowerType);
}
