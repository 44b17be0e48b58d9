/*
 * Sends a grown request to the plant that was hit; the plant passes it on only while its patch is
 * growing.
 */
#include "game/kit/Aut_Manure.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/kit/Aut_Flower.h"

void Aut_Manure::OnReport(eng::BoxCollider* hit) {
    if (auto* plant = hit->gameObject()->GetComponent<Aut_Flower>()) plant->CreatFlower(FlowerStates::grown);
}

void Aut_Manure::Reflect(eng::FieldTable<Aut_Manure>& t) { t.Inherit<Aut_FlowerTool>(); }
