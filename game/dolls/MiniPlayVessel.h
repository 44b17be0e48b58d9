#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/interaction/Vessel.h"

// A surface of a mini-play zone: the base receptor, titled for mini items. A doll in one is drawn
// small with its head, body and hand receptors off.
class MiniPlayVessel : public Vessel {
public:
    MiniPlayVessel() { Mytitle = _MyTitleEnum::rock_mini; }

    static void Reflect(eng::FieldTable<MiniPlayVessel>& t);
};
