/*
 * Sends a growing request to the plant that was hit, which checks it against its patch's stage; a
 * hit without an Aut_Flower does nothing.
 */
#include "game/kit/Aut_FlowerKettle.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/kit/Aut_Flower.h"

void Aut_FlowerKettle::OnReport(eng::BoxCollider* hit) {
    if (auto* plant = hit->gameObject()->GetComponent<Aut_Flower>()) plant->CreatFlower(FlowerStates::growing);
}

void Aut_FlowerKettle::Reflect(eng::FieldTable<Aut_FlowerKettle>& t) { t.Inherit<Aut_FlowerTool>(); }
