#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/interaction/Toys.h"

// A toy that hangs on hooks (HangVessel); scene data adds "hangtoys" to its titles.
class Hangtoy : public Toys {
public:
    static void Reflect(eng::FieldTable<Hangtoy>& t);
};
