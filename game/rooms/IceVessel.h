#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/interaction/Vessel.h"

// An ice box: a receptor of its own kind that keeps what is put in it like any other.
class IceVessel : public Vessel {
public:
    static void Reflect(eng::FieldTable<IceVessel>& t);
};
